/*
 * Holds a callback with an enabled and a selected flag; activate runs the callback when the item
 * is enabled and has one, while the flags are changed from outside.
 */
#include "engine/ui/MenuItem.h"

#include "engine/ui/KeepAlive.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) {
    return createWithInit(new MenuItem(), [&](MenuItem* item) { return item->initWithCallback(std::move(callback)); });
}

bool MenuItem::init() { return initWithCallback({}); }

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    ui::keepAliveThisFrame(this);
    // A copy: the callback may replace or drop this item's callback.
    Callback callback = callback_;
    callback(this);
}

// Only records the flag; a subclass that shows the selection has to override this and
// unselected().
void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool on) { enabled_ = on; }

Rect MenuItem::rect() const {
    Size size = getContentSize();
    Vec2 anchor = getAnchorPoint();
    Vec2 pos = getPosition();
    // Uses the unscaled content size: position (100, 50), size 40 x 20 and a centre anchor give
    // origin (80, 40).
    return Rect(pos.x - size.width * anchor.x, pos.y - size.height * anchor.y, size.width, size.height);
}

} // namespace eng
