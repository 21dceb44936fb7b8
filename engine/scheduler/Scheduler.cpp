/*
 * Runs per-frame update hooks in priority order and then keyed timers, all held in one shared
 * Impl. During update() nothing is erased from or inserted into the lists being walked: removals
 * set a flag, additions go to side lists, and compact() applies both at the end. Pausing is
 * recorded per target and covers both kinds of callback. Targets are held as bare pointers, so
 * each must be unscheduled before it is destroyed.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace eng {

namespace {

struct Timer {
    Ref* target = nullptr;
    std::string key;
    Scheduler::Callback fn;
    float interval = 0;
    unsigned repeat = 0; // runs after the first; kRepeatForever for no end
    float delay = 0;
    // Time since the last due run, or since scheduling while the delay lasts; leftovers carry over
    // between interval runs.
    double elapsed = 0;
    unsigned runs = 0;
    bool waitingForDelay = false;
    bool removed = false;
};

struct UpdateEntry {
    Ref* target;
    int priority;
    Scheduler::Callback fn;
    bool removed = false;
};

// Catching up after a long frame is bounded, so a stalled clock cannot
// spin a timer for ever.
constexpr int kMaxRunsPerFrame = 1000;

} // namespace

struct Scheduler::Impl {
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::unique_ptr<Timer>> addedTimers;   // during update
    std::vector<std::unique_ptr<UpdateEntry>> updates; // sorted by priority, stable
    std::vector<std::unique_ptr<UpdateEntry>> addedUpdates;
    // Holds targets rather than entries, so callbacks scheduled later for a paused target stay
    // quiet too.
    std::unordered_set<Ref*> paused;
    bool updating = false;

    Timer* findTimer(Ref* target, const std::string& key) {
        for (auto* list : {&timers, &addedTimers})
            for (auto& t : *list)
                if (!t->removed && t->target == target && t->key == key) return t.get();
        return nullptr;
    }

    void insertUpdate(std::unique_ptr<UpdateEntry> e) {
        // Searching past equal priorities keeps them in the order they were added; lower numbers
        // run first.
        auto pos = std::upper_bound(updates.begin(), updates.end(), e->priority,
                                    [](int p, const std::unique_ptr<UpdateEntry>& u) { return p < u->priority; });
        updates.insert(pos, std::move(e));
    }

    // Must not run during update(): it destroys entries, perhaps the one whose callback is
    // executing.
    void compact() {
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](auto& t) { return t->removed; }), timers.end());
        updates.erase(std::remove_if(updates.begin(), updates.end(), [](auto& u) { return u->removed; }),
                      updates.end());
        for (auto& t : addedTimers)
            if (!t->removed) timers.push_back(std::move(t));
        addedTimers.clear();
        for (auto& u : addedUpdates)
            if (!u->removed) insertUpdate(std::move(u));
        addedUpdates.clear();
    }

    // Runs due callbacks of one timer; false once it is finished.
    void advance(Timer& t, float dt) {
        t.elapsed += dt;
        int guard = 0;
        auto fire = [&](float step) {
            t.fn(step);
            ++t.runs;
            // With repeat 2 the third run makes runs 3, which exceeds repeat and retires the
            // timer.
            if (t.repeat != kRepeatForever && t.runs > t.repeat) t.removed = true;
        };
        if (t.waitingForDelay) {
            if (t.elapsed + 1e-7 < t.delay) return;
            // Overshoot counts toward the first interval: delay 1, interval 0.5 and a frame of 1.6
            // fire once for the delay, once for the interval and leave 0.1.
            t.elapsed -= t.delay;
            t.waitingForDelay = false;
            fire(t.delay);
            if (t.interval <= 0) {
                t.elapsed = 0;
                return;
            }
        }
        if (t.interval <= 0) {
            if (!t.removed) fire(dt);
            t.elapsed = 0;
            return;
        }
        // The small tolerance keeps rounding from putting a due run off by a frame. A callback can
        // remove its own timer, hence the check on every turn. When the run limit stops the loop,
        // the remaining time stays in elapsed for the next frame.
        while (!t.removed && t.elapsed + 1e-7 >= t.interval && guard++ < kMaxRunsPerFrame) {
            t.elapsed -= t.interval;
            fire(t.interval);
        }
    }
};

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Impl& Scheduler::impl() const {
    static Impl impl;
    return impl;
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback fn, float interval, unsigned repeat, float delay,
                         bool paused) {
    auto& m = impl();
    if (Timer* existing = m.findTimer(target, key)) {
        // Re-scheduling replaces the timer (its callback may be the one
        // running right now, so it is retired rather than overwritten).
        existing->removed = true;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->waitingForDelay = delay > 0;
    // A false flag does not resume a target that is already paused.
    if (paused) m.paused.insert(target);
    (m.updating ? m.addedTimers : m.timers).push_back(std::move(t));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    auto& m = impl();
    for (auto* list : {&m.timers, &m.addedTimers})
        for (auto& t : *list)
            if (t->target == target && t->key == key) t->removed = true;
    if (!m.updating) m.compact();
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const {
    return impl().findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback fn, bool paused) {
    auto& m = impl();
    // Unlike schedule(), a second call is ignored: the first entry keeps its priority and callback
    // until it is unscheduled.
    for (auto* list : {&m.updates, &m.addedUpdates})
        for (auto& u : *list)
            if (u->target == target && !u->removed) return;
    if (paused) m.paused.insert(target);
    auto e = std::make_unique<UpdateEntry>(UpdateEntry{target, priority, std::move(fn)});
    if (m.updating) m.addedUpdates.push_back(std::move(e));
    else m.insertUpdate(std::move(e));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto& m = impl();
    for (auto* list : {&m.updates, &m.addedUpdates})
        for (auto& u : *list)
            if (u->target == target) u->removed = true;
    if (!m.updating) m.compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto& m = impl();
    for (auto* list : {&m.timers, &m.addedTimers})
        for (auto& t : *list)
            if (t->target == target) t->removed = true;
    for (auto* list : {&m.updates, &m.addedUpdates})
        for (auto& u : *list)
            if (u->target == target) u->removed = true;
    // Forgetting the pause also matters for reuse: a new object at the same address would
    // otherwise start out paused.
    m.paused.erase(target);
    if (!m.updating) m.compact();
}

void Scheduler::unscheduleAll() {
    auto& m = impl();
    for (auto* list : {&m.timers, &m.addedTimers})
        for (auto& t : *list) t->removed = true;
    for (auto* list : {&m.updates, &m.addedUpdates})
        for (auto& u : *list) u->removed = true;
    m.paused.clear();
    if (!m.updating) m.compact();
}

void Scheduler::pauseTarget(Ref* target) { impl().paused.insert(target); }

void Scheduler::resumeTarget(Ref* target) { impl().paused.erase(target); }

bool Scheduler::isTargetPaused(Ref* target) const { return impl().paused.count(target) != 0; }

void Scheduler::update(float dt) {
    auto& m = impl();
    dt *= timeScale_;
    m.updating = true;
    // Indexes, not iterators: callbacks only append to the "added" lists.
    for (std::size_t i = 0; i < m.updates.size(); ++i) {
        UpdateEntry& u = *m.updates[i];
        // Flags are tested just before each call, so a callback that removes or pauses a later
        // target takes effect within this frame.
        if (!u.removed && !m.paused.count(u.target)) u.fn(dt);
    }
    for (std::size_t i = 0; i < m.timers.size(); ++i) {
        Timer& t = *m.timers[i];
        // A paused timer gets no dt, so its remaining wait is unchanged on resume.
        if (!t.removed && !m.paused.count(t.target)) m.advance(t, dt);
    }
    m.updating = false;
    // Entries added during this pass join the lists here and first run on the next update.
    m.compact();
}

} // namespace eng
