/*
 * Finds the node a script means by an image name, and the point at its centre. The search walks
 * the tree in drawing order and keeps overwriting its result, so what remains at the end is the
 * match drawn last.
 */
#include "engine/platform/driver/NodeFinder.h"

#include "engine/scene/Node.h"
#include "engine/scene/Visibility.h"

namespace eng {
namespace {

Rect worldBox(const Node* n) {
    Size s = n->getContentSize();
    return n->nodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
}

// Visits in drawing order so that the last match is the top-most one.
void visitInDrawOrder(Node* n, const std::string& image, Size window, Node*& found) {
    // Returning here skips the whole subtree, as children of an invisible node are not shown
    // either.
    if (!n->isVisible()) return;
    const auto& kids = n->getChildren();
    std::size_t i = 0;
    // Children with a negative z order are drawn behind their parent, so they come before it.
    // Stopping at the first other child relies on the list being sorted by z order.
    for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) visitInDrawOrder(kids[i], image, window, found);
    if (imageNameMatches(n->shownImageName(), image) && isNodeVisibleOnScreen(n, window)) found = n;
    for (; i < kids.size(); ++i) visitInDrawOrder(kids[i], image, window, found);
}

} // namespace

bool imageNameMatches(const std::string& shown, const std::string& wanted) {
    if (shown.empty() || wanted.empty()) return false;
    if (shown == wanted) return true;
    // "ui/cup.png" answers to "cup.png", but "ui/bigcup.png" does not, because the comparison
    // starts right after the last slash.
    auto slash = shown.find_last_of('/');
    return slash != std::string::npos && shown.compare(slash + 1, std::string::npos, wanted) == 0;
}

bool isNodeVisibleOnScreen(const Node* node, Size window) {
    if (!node || !visibleWithAncestors(node) || node->getDisplayedOpacity() == 0) return false;
    // Strict overlap: a node parked just off screen, its edge on the
    // window's edge, shows nothing.
    Rect box = worldBox(node);
    return box.size.width > 0 && box.size.height > 0 && box.maxX() > 0 && box.minX() < window.width && box.maxY() > 0 &&
           box.minY() < window.height;
}

Node* findTopmostVisibleImage(Node* root, const std::string& image, Size window) {
    Node* found = nullptr;
    if (root) visitInDrawOrder(root, image, window, found);
    return found;
}

Vec2 worldCentre(const Node* node) {
    Rect b = worldBox(node);
    return Vec2(b.midX(), b.midY());
}

} // namespace eng
