/*
 * Drives groups of actions from one clock in seconds: one after another, side by side, a set
 * number of times or without end. For all but RepeatForever, update(t) turns an ease's fraction
 * into seconds and hands over to advanceTo, which gives each running child its local time, stops
 * it at its end and starts what follows. A child may run code that stops the whole group, so the
 * loops look at target_ again after advancing one. startWithTarget must come first, since it
 * resets the progress the later calls build on.
 */
#include "engine/actions/CompositeActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The time into a composite that an ease's fraction stands for.
double secondsAt(float t, float duration) { return t >= 1.0f ? duration : t * static_cast<double>(duration); }

// What a part is brought to: its own end once reached, so that it finishes
// even where its end and the composite's differ by rounding.
double partTime(double local, bool reached, double duration) {
    // The floor of 0 matters when the step before ended a hair early within kEndTolerance: seconds
    // is then still below the next step's begin, and local would be negative.
    return reached ? std::max(local, duration) : std::max(local, 0.0);
}
} // namespace

// --- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithArray(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    return createWithInit(new Sequence(), [&](Sequence* s) {
        double total = 0;
        for (FiniteTimeAction* a : actions) {
            // Null entries are skipped here, which keeps steps_ and ends_ the same length.
            // Durations 1, 2 and 0.5 give ends_ of 1, 3 and 3.5.
            if (!a) continue;
            s->steps_.emplace_back(a);
            total += a->getDuration();
            s->ends_.push_back(total);
        }
        return s->initWithDuration(static_cast<float>(total));
    });
}

Action* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // Each step is cloned too, because a step holds the state of its own run and can't serve two
    // sequences at once.
    for (auto& s : steps_) copies.push_back(static_cast<FiniteTimeAction*>(s->clone()));
    return createWithArray(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No step has started yet. The first one starts inside advanceTo, so it reads the node as it
    // is then.
    current_ = -1;
}

void Sequence::stop() {
    // At most one step is running, as advanceTo stops those before it. Moving current_ past the
    // end makes a second stop() harmless and keeps advanceTo out of its loop.
    if (current_ >= 0 && current_ < static_cast<int>(steps_.size())) steps_[current_]->stop();
    current_ = static_cast<int>(steps_.size());
    ActionInterval::stop();
}

void Sequence::update(float t) { advanceTo(secondsAt(t, duration_)); }

void Sequence::advanceTo(double seconds) {
    Node* target = target_;
    if (!target) return;
    const bool atEnd = reachesEnd(seconds);
    const int n = static_cast<int>(steps_.size());
    // Finish every step whose end is reached, starting the next at once,
    // then bring the current one up to date.
    while (current_ < n) {
        // With ends_ of 1 and 3 and seconds at 1.25, step 0 gets 1.25 and is stopped, then step 1
        // starts and gets 0.25 in the same call.
        if (current_ >= 0) {
            FiniteTimeAction* step = steps_[current_].get();
            const double begin = current_ == 0 ? 0.0 : ends_[current_ - 1];
            // atEnd pushes every remaining step to its end, even if the float total and the double
            // sums differ slightly.
            const bool reached = atEnd || seconds + kEndTolerance >= ends_[current_];
            step->advanceTo(partTime(seconds - begin, reached, step->getDuration()));
            if (!target_) return; // a call-back stopped us
            if (!reached) return;
            step->stop();
        }
        if (current_ + 1 >= n) {
            current_ = n;
            return;
        }
        ++current_;
        steps_[current_]->startWithTarget(target);
    }
}

// --- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithInit(new Spawn(), [&](Spawn* s) {
        float longest = 0;
        for (FiniteTimeAction* a : actions) {
            if (!a) continue;
            s->parts_.emplace_back(a);
            longest = std::max(longest, a->getDuration());
        }
        return s->initWithDuration(longest);
    });
}

Action* Spawn::clone() const {
    auto* s = new Spawn();
    for (auto& p : parts_) s->parts_.emplace_back(static_cast<FiniteTimeAction*>(p->clone()));
    s->initWithDuration(duration_);
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // advanceTo indexes finished_ by part, so it must be sized before the first advance.
    finished_.assign(parts_.size(), false);
    for (auto& p : parts_) p->startWithTarget(target);
}

void Spawn::stop() {
    // The size check covers a stop() before any start, when finished_ is still empty. Parts that
    // have ended were stopped in advanceTo.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) parts_[i]->stop();
    finished_.assign(parts_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) { advanceTo(secondsAt(t, duration_)); }

void Spawn::advanceTo(double seconds) {
    const bool atEnd = reachesEnd(seconds);
    for (std::size_t i = 0; i < parts_.size() && target_; ++i) {
        if (finished_[i]) continue;
        const double d = parts_[i]->getDuration();
        const bool reached = atEnd || seconds + kEndTolerance >= d;
        parts_[i]->advanceTo(partTime(seconds, reached, d));
        if (reached && target_) {
            // Marked before the call, so that a stop() of the spawn from inside it doesn't stop
            // this part twice.
            finished_[i] = true;
            parts_[i]->stop();
        }
    }
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createWithInit(new Repeat(), [&](Repeat* r) {
        if (!action) return false;
        r->inner_ = RefPtr<FiniteTimeAction>(action);
        r->times_ = times;
        // Zero times gives a duration of 0, and isDone() is then true from the outset.
        return r->initWithDuration(action->getDuration() * times);
    });
}

Action* Repeat::clone() const { return create(static_cast<FiniteTimeAction*>(inner_->clone()), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

// Counts passes instead of comparing times, so the action isn't done until the last pass has been
// brought to its end.
bool Repeat::isDone() const { return completed_ >= times_; }

void Repeat::update(float t) { advanceTo(secondsAt(t, duration_)); }

void Repeat::advanceTo(double seconds) {
    Node* target = target_;
    if (!target || times_ == 0) {
        completed_ = times_;
        return;
    }
    const double d = inner_->getDuration();
    const bool atEnd = reachesEnd(seconds);
    while (completed_ < times_) {
        const bool lastPass = completed_ + 1 == times_;
        const double begin = completed_ * d;
        // With d = 0.5 and seconds = 1.2, passes 0 and 1 finish and pass 2 gets 0.2. A zero-length
        // inner action counts as reached each time, so all its passes run in one call.
        const bool reached = atEnd || d <= 0 || seconds + kEndTolerance >= begin + d;
        inner_->advanceTo(partTime(seconds - begin, reached, d));
        if (!target_) return;
        if (!reached) return;
        inner_->stop();
        // Cleared before the return below, or stop() would stop the inner action again after the
        // last pass.
        innerRunning_ = false;
        ++completed_;
        if (lastPass) return;
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
}

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createWithInit(new RepeatForever(), [&](RepeatForever* r) {
        if (!action) return false;
        r->inner_ = RefPtr<ActionInterval>(action);
        return r->initWithDuration(0);
    });
}

Action* RepeatForever::clone() const { return create(static_cast<ActionInterval*>(inner_->clone())); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    Node* target = target_;
    if (!target) return;
    inner_->step(dt);
    // A zero-length inner action would loop without end within one frame.
    if (inner_->getDuration() <= 0) {
        // Restarts at most once a frame, and the restarted run waits for the next frame's step.
        if (target_ && inner_->isDone()) inner_->startWithTarget(target);
        return;
    }
    int guard = 0;
    while (target_ && inner_->isDone() && guard++ < 1000) {
        // An inner action of 0.1 s that has reached 0.35 restarts with 0.25, then 0.15, then 0.05.
        // The guard caps this at 1000 restarts a frame when the duration is tiny beside dt.
        double overshoot = inner_->getElapsed() - inner_->getDuration();
        inner_->startWithTarget(target);
        inner_->step(static_cast<float>(std::max(0.0, overshoot)));
    }
}

} // namespace eng
