/*
 * Walks the visible node tree twice to list what is on screen and what a finger could press. The
 * first pass finds the modal layer that is asked for touches earliest; the second collects entries
 * in drawing order, narrowing a clip rectangle at each clipping scroll view. Touchability compares
 * a node's place in the touch dispatcher's order with that modal layer's, so the first pass must
 * be complete before the second starts.
 */
#include "engine/platform/driver/LayoutReport.h"

#include "engine/base/Printable.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/driver/TouchTargets.h"
#include "engine/render/nineslice/Scale9Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

namespace eng {
namespace {

// Half a pixel at the largest window: rounding, not a cut.
constexpr float kSlack = 0.05f;

Rect worldRect(const Node* n, Rect local) { return n->nodeToWorldTransform().applyToRect(local); }

// Rectangles that don't overlap give a width or height of 0, never a negative one, which add
// relies on to drop hidden entries.
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

std::string shownName(const Node* n) {
    if (const auto* label = dynamic_cast<const Label*>(n)) {
        std::string text = printable(label->getString());
        // A line of the report is split at spaces, so whitespace in a label would break up its
        // name.
        for (char& c : text)
            if (std::isspace(static_cast<unsigned char>(c))) c = '_';
        return text;
    }
    return n->shownImageName();
}

// The picture a button shows now, and the node that shows it (left out of
// the button's children, as the button's entry stands for it).
const Node* faceOf(Node* n) {
    if (auto* item = dynamic_cast<MenuItemSprite*>(n)) {
        // The first visible picture wins, looked for in the order disabled, selected, normal.
        for (const Node* face : {item->getDisabledImage(), item->getSelectedImage(), item->getNormalImage()})
            if (face && face->isVisible()) return face;
        return nullptr;
    }
    if (auto* button = dynamic_cast<ControlButton*>(n)) return button->getBackgroundSprite();
    return nullptr;
}

struct Walk {
    Size window;
    // INT_MAX means no modal layer was found, so each registered handler comes before it.
    int modalOrder = INT_MAX; // ask order of the first modal layer
    std::vector<LayoutEntry> found;

    void findModal(Node* n) {
        // A hidden node hides its whole subtree, so a modal layer inside one doesn't count.
        if (!n->isVisible()) return;
        if (auto* t = dynamic_cast<TargetedTouchDelegate*>(n); t && t->claimsEveryTouch()) {
            const int order = TouchDispatcher::instance().askOrder(t);
            // The lowest order is the one asked first, so the minimum over all modal layers is
            // what blocks the rest.
            if (order >= 0) modalOrder = std::min(modalOrder, order);
        }
        for (Node* kid : n->getChildren()) findModal(kid);
    }

    // Registered, and asked before any modal layer.
    bool answers(Node* n) const {
        auto* handler = dynamic_cast<TargetedTouchDelegate*>(n);
        // -1 stands for a node that takes no targeted touches, and the range check below turns it
        // away.
        const int order = handler ? TouchDispatcher::instance().askOrder(handler) : -1;
        return order >= 0 && order < modalOrder;
    }

    void add(const Node* n, const std::string& name, Rect clip, bool touchable) {
        if (name.empty() || n->getDisplayedOpacity() == 0) return;
        const Size s = n->getContentSize();
        const Rect whole = worldRect(n, Rect(0, 0, s.width, s.height));
        const Rect box = intersect(whole, clip);
        const Rect inside = intersect(box, Rect(0, 0, window.width, window.height));
        // The window only decides whether the entry is listed; the box stored below may still
        // reach past its edges.
        if (inside.size.width <= 0 || inside.size.height <= 0) return;
        // The window's edge cuts where the node runs past it and what shows
        // of it reaches it: a scroll view that ends on the edge cuts its
        // cells there as the edge would.
        const bool cut = (whole.minX() < -kSlack && box.minX() < kSlack) ||
                         (whole.minY() < -kSlack && box.minY() < kSlack) ||
                         (whole.maxX() > window.width + kSlack && box.maxX() > window.width - kSlack) ||
                         (whole.maxY() > window.height + kSlack && box.maxY() > window.height - kSlack);
        // In a window 640 wide, a node from x = 400 to 700 is cut. Inside a scroll view that ends
        // at 500 it isn't, as its box stops short of the edge.
        found.push_back({name, box, touchable, cut});
    }

    void visit(Node* n, Rect clip, bool inAnsweringMenu) {
        if (!n->isVisible()) return;
        // Menu items aren't asked for touches themselves; their menu is. Its answer is therefore
        // passed down to the items, and a nested menu replaces it with its own.
        if (auto* menu = dynamic_cast<Menu*>(n)) inAnsweringMenu = menu->isEnabled() && answers(menu);
        Rect inner = clip;
        if (auto* view = dynamic_cast<ScrollView*>(n); view && view->isClippingToBounds()) {
            const Size v = view->getViewSize();
            // Applies to the children only: the view's own entry is still clipped by what
            // surrounds it.
            inner = intersect(clip, worldRect(view, Rect(0, 0, v.width, v.height)));
        }
        const Node* face = nullptr;
        bool touchable = false;
        if (auto* item = dynamic_cast<MenuItem*>(n)) {
            face = faceOf(n);
            touchable = inAnsweringMenu && item->isEnabled();
        } else if (auto* control = dynamic_cast<Control*>(n)) {
            face = faceOf(n);
            touchable = control->isEnabled() && answers(n);
        } else if (!dynamic_cast<Layer*>(n) && takesTouches(n)) {
            touchable = answers(n);
        }
        const std::string name = face ? shownName(face) : shownName(n);
        const auto& kids = n->getChildren();
        std::size_t i = 0;
        // Children with a negative z order are drawn behind their parent, so they are listed
        // before it. This relies on the children being sorted by z order.
        for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i)
            if (kids[i] != face) visit(kids[i], inner, inAnsweringMenu);
        add(n, name, clip, touchable);
        for (; i < kids.size(); ++i)
            if (kids[i] != face) visit(kids[i], inner, inAnsweringMenu);
    }
};

} // namespace

std::vector<LayoutEntry> layoutEntries(Node* root, Size window) {
    Walk walk{window, INT_MAX, {}};
    if (!root) return {};
    walk.findModal(root);
    // A clip far larger than any window stands for no clipping until a scroll view narrows it.
    walk.visit(root, Rect(-1e9f, -1e9f, 2e9f, 2e9f), false);
    return walk.found;
}

std::string formatLayoutLine(const LayoutEntry& e) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.1f %.1f %.1f %.1f", e.box.minX(), e.box.minY(), e.box.maxX(),
                  e.box.maxY());
    return "layout " + e.name + " " + numbers + " touchable=" + (e.touchable ? "1" : "0") +
           " cut=" + (e.cut ? "1" : "0");
}

} // namespace eng
