#pragma once

#include <functional>
#include <string>

namespace eng {

class Ref;

// Timers keyed by (target, key). A timer with interval i fires each time
// its accumulated time reaches i, keeping the remainder, so that long runs
// keep their rate (a 0.02 s timer fires 50 times per second on a 1/60 s
// clock). Paused targets (nodes off stage) keep their timers but do not fire.
// Update callbacks (one per target, every frame) run before the timers, in
// priority order.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    static Scheduler& instance();

    void schedule(Ref* target, const std::string& key, Callback fn, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(Ref* target, const std::string& key) const;
    void scheduleUpdate(Ref* target, int priority, Callback fn, bool paused);
    void unscheduleUpdate(Ref* target);
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Advances every timer by dt. Adding and removing timers from inside a
    // callback is safe.
    void update(float dt);

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }

private:
    struct Impl;
    Impl& impl() const;
    float timeScale_ = 1.0f;
};

} // namespace eng
