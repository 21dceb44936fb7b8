/*
 * Collects touchable or pictured nodes in one recursive walk from the root. The walk passes down
 * whether the nearest enclosing menu is live, picks at most one kind for a node, and keeps it only
 * if it is visible on screen and its clipped box has area.
 */
#include "engine/platform/driver/TouchTargets.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/driver/NodeFinder.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace eng {
namespace {

// In a window 480 wide, a node spanning x 470 to 500 gives width 10; one spanning 500 to 530 gives
// 480 - 500, raised to 0, which add() drops.
Rect windowBox(const Node* n, Size window) {
    const Size s = n->getContentSize();
    const Rect world = n->nodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
    const float x0 = std::max(world.minX(), 0.0f), y0 = std::max(world.minY(), 0.0f);
    const float x1 = std::min(world.maxX(), window.width), y1 = std::min(world.maxY(), window.height);
    return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

struct Walk {
    Size window;
    std::vector<TouchTarget> found;

    void add(TouchTarget::Kind kind, const Node* n) {
        if (!isNodeVisibleOnScreen(n, window)) return;
        const Rect box = windowBox(n, window);
        if (box.size.width > 0 && box.size.height > 0) found.push_back({kind, box});
    }

    void visit(Node* n, bool inEnabledMenu) {
        if (!n->isVisible()) return;
        // The flag is a by-value parameter, so a menu changes it for its own subtree and not for
        // its siblings.
        if (auto* menu = dynamic_cast<Menu*>(n)) inEnabledMenu = menu->isEnabled() && takesTouches(menu);
        const auto& kids = n->getChildren();
        std::size_t i = 0;
        // Relies on children being sorted by z-order: the first non-negative one ends this loop,
        // and the node itself comes next.
        for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) visit(kids[i], inEnabledMenu);
        classify(n, inEnabledMenu);
        for (; i < kids.size(); ++i) visit(kids[i], inEnabledMenu);
    }

    void classify(Node* n, bool inEnabledMenu) {
        using Kind = TouchTarget::Kind;
        if (auto* item = dynamic_cast<MenuItem*>(n)) {
            if (inEnabledMenu && item->isEnabled()) add(Kind::Button, n);
            // Returns even when disabled, so a dead item is not listed as a picture instead.
            return;
        }
        if (auto* control = dynamic_cast<Control*>(n)) {
            if (control->isEnabled() && takesTouches(n)) add(Kind::Button, n);
            return;
        }
        if (dynamic_cast<Menu*>(n)) return; // its items are the targets
        if (takesTouches(n)) {
            add(dynamic_cast<Layer*>(n) ? Kind::Surface : Kind::Prop, n);
            return;
        }
        if (!n->shownImageName().empty()) add(Kind::Picture, n);
    }
};

} // namespace

bool takesTouches(Node* n) {
    auto& touches = TouchDispatcher::instance();
    if (auto* t = dynamic_cast<TargetedTouchDelegate*>(n); t && touches.isRegistered(t)) return true;
    if (auto* s = dynamic_cast<StandardTouchDelegate*>(n); s && touches.isRegistered(s)) return true;
    return false;
}

std::vector<TouchTarget> findTouchTargets(Node* root, Size window) {
    Walk walk{window, {}};
    if (root) walk.visit(root, false);
    return walk.found;
}

} // namespace eng
