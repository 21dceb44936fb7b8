/*
 * Tracks one touch over a set of child items and activates the one it is released on. touchBegan
 * starts tracking, touchMoved passes the item under the finger to select, and touchEnded clears
 * the tracking state before running the item's callback. The selected item is a plain pointer to a
 * child, so the removal methods drop it first.
 */
#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/scene/Visibility.h"
#include "engine/ui/KeepAlive.h"

namespace eng {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithItems(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return createWithInit(new Menu(), [&](Menu* menu) { return menu->initWithItems(items); });
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    Size win = Director::instance().getWinSize();
    // Puts the menu's origin in the middle of the window, so the align methods centre their row or
    // column on the screen.
    setPosition(Vec2(win.width / 2, win.height / 2));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starts one padding short because n items have n - 1 gaps. Widths 40 and 60 with padding 5
    // total 105, so x starts at -52.5 and the centres land at -32.5 and 22.5. This relies on items
    // anchored at their centre; hidden children take up room too.
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    // Starts at the top and works down, so the first child is the highest.
    float y = height / 2;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 location = touch->getLocation();
    const auto& children = getChildren();
    // Goes from the last child to the first, to meet the top-most first. A disabled or hidden item
    // is passed over and does not block one beneath it.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space takes its scale and rotation into account, so the
        // unscaled content size is the right limit.
        Vec2 local = item->convertToNodeSpace(location);
        Size size = item->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue; // nothing to touch
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moving within one item must not repeat its selected and unselected calls.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while the first is tracked.
    if (tracking_ || !enabled_ || !visibleWithAncestors(this)) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    // Off every item this selects null but keeps tracking, so the finger can slide back onto an
    // item.
    if (tracking_) select(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_) return;
    // The item must still be under the finger as it lifts.
    MenuItem* item = selectedItem_ && itemForTouch(touch) == selectedItem_ ? selectedItem_ : nullptr;
    // Comes before activation, so the callback finds the menu idle and the item unselected; the
    // item was saved above because this clears selectedItem_.
    stopTracking();
    if (item) {
        ui::keepAliveThisFrame(this);
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) { stopTracking(); }

void Menu::stopTracking() {
    select(nullptr);
    tracking_ = false;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Drops the pointer without calling unselected(), so a later select cannot reach a removed
    // item.
    if (child && child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    selectedItem_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

} // namespace eng
