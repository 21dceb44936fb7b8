/*
 * Keeps a control's flags and state and passes its events to registered handlers. Entries pair a
 * target with a set of event bits; sending walks the set bit by bit and calls the matching
 * entries. The flag setters store first and then call needsLayout, so an override sees the new
 * values.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Visibility.h"
#include "engine/ui/KeepAlive.h"

namespace eng {

bool Control::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    state_ = ControlState::Normal;
    enabled_ = true;
    selected_ = false;
    highlighted_ = false;
    return true;
}

void Control::addTargetWithActionForControlEvents(const void* target, Handler handler, ControlEvent events) {
    // Entries without events are never stored, so None can mark an entry for erasure during
    // removal.
    if (handler && events != ControlEvent::None) handlers_.push_back({target, std::move(handler), events});
}

void Control::removeTargetWithActionForControlEvents(const void* target, ControlEvent events) {
    for (auto it = handlers_.begin(); it != handlers_.end();) {
        if (it->target == target) {
            // Removing TouchDown (1) from an entry for TouchDown and TouchUpInside (33) leaves 32,
            // and the entry stays.
            unsigned left =
                events == ControlEvent::None ? 0u : static_cast<unsigned>(it->events) & ~static_cast<unsigned>(events);
            it->events = static_cast<ControlEvent>(left);
        }
        it = it->events == ControlEvent::None ? handlers_.erase(it) : it + 1;
    }
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    ui::keepAliveThisFrame(this);
    // Goes from the lowest bit up, so ValueChanged must remain the highest flag for every event to
    // be reached.
    for (unsigned bit = 1; bit <= static_cast<unsigned>(ControlEvent::ValueChanged); bit <<= 1) {
        const auto event = static_cast<ControlEvent>(bit);
        if (!hasEvent(events, event)) continue;
        // A copy: a handler may add or remove handlers.
        std::vector<Handler> calls;
        // Collected afresh for each event: a handler removed during a call still runs for the
        // current event, but not for later ones.
        for (const Entry& e : handlers_) {
            if (hasEvent(e.events, event)) calls.push_back(e.handler);
        }
        for (Handler& call : calls) call(this, event);
    }
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    // Enabling gives Normal even while the selected or highlighted flag is set.
    state_ = on ? ControlState::Normal : ControlState::Disabled;
    needsLayout();
}

void Control::setSelected(bool on) {
    selected_ = on;
    needsLayout();
}

void Control::setHighlighted(bool on) {
    highlighted_ = on;
    needsLayout();
}

bool Control::isTouchInside(Touch* touch) const {
    const Node* parent = getParent();
    if (!parent) return false;
    // The bounding box is in the parent's space, so the touch is converted there.
    return boundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

Vec2 Control::getTouchLocation(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool Control::hasVisibleParents() const { return visibleWithAncestors(getParent()); }

} // namespace eng
