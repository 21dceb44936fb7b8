#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace eng {

// Dispatch order: targeted handlers before standard ones; within each kind
// lower priority first, and among equal priorities the handler registered
// last is asked first. A claimed touch goes on to its claimer for moves and
// end; a claimer that swallows keeps it from every later handler.
// Handlers added or removed during a dispatch take effect after it.
// Adding a targeted handler again (a new priority) keeps the touches it has
// claimed.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    void removeDelegate(const void* d); // TargetedTouchDelegate* or StandardTouchDelegate*
    void removeAllDelegates();
    void setPriority(const void* d, int priority);
    bool isRegistered(const void* d) const;
    // Where a targeted handler comes in the order touches are offered (0 is
    // asked first); -1 when it is not a registered targeted handler.
    int askOrder(const void* d) const;

    // While disabled (scene transitions) touches are dropped. Turning it off
    // cancels the touches that are down, so each one still ends exactly once.
    void setDispatchEvents(bool on);
    bool isDispatchEvents() const { return enabled_; }

    // Entry points for the platform and the script driver. ids identify fingers.
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void touchCancel(int id, Vec2 location);
    void cancelAll();

private:
    struct Impl;
    Impl& impl() const;
    bool enabled_ = true;
};

} // namespace eng
