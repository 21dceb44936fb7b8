#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <vector>

namespace eng {

enum class ControlState : unsigned { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

// Bit flags; combine with |.
enum class ControlEvent : unsigned {
    None = 0,
    TouchDown = 1u << 0,
    DragInside = 1u << 1,
    DragOutside = 1u << 2,
    DragEnter = 1u << 3,
    DragExit = 1u << 4,
    TouchUpInside = 1u << 5,
    TouchUpOutside = 1u << 6,
    TouchCancel = 1u << 7,
    ValueChanged = 1u << 8,
};
constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasEvent(ControlEvent set, ControlEvent e) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(e)) != 0;
}

// Base of the controls: a targeted touch handler (priority 1 by default,
// swallowing what it claims) with enabled, selected and highlighted flags,
// a state that drives its look, and handlers told of its events. It
// cascades opacity and colour to its parts.
class Control : public Layer {
public:
    using Handler = std::function<void(Control* sender, ControlEvent event)>;
    static constexpr int kDefaultTouchPriority = 1;

    bool init() override;

    // target only identifies the handler for removal (never dereferenced).
    void addTargetWithActionForControlEvents(const void* target, Handler handler, ControlEvent events);
    // Drops target's handlers for those events (all of them with None).
    void removeTargetWithActionForControlEvents(const void* target, ControlEvent events = ControlEvent::None);
    // Runs the handlers of each event in the set, in the order they were added.
    void sendActionsForControlEvents(ControlEvent events);

    ControlState getState() const { return state_; }
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool on);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    // Brings the look up to date with the state.
    virtual void needsLayout() {}

    // Whether the touch is within the control's box.
    virtual bool isTouchInside(Touch* touch) const;
    // The touch in the control's own space.
    Vec2 getTouchLocation(Touch* touch) const;
    bool hasVisibleParents() const;

protected:
    Control() = default;
    void setState(ControlState state) { state_ = state; }

private:
    struct Entry {
        const void* target;
        Handler handler;
        ControlEvent events;
    };
    std::vector<Entry> handlers_;
    ControlState state_ = ControlState::Normal;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

} // namespace eng
