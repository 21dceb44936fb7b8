/*
 * Holds the start, step and stop rules that actions share. An instant action finishes on its first
 * step; an interval adds up frame times and finishes by its duration.
 */
#include "engine/actions/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) { originalTarget_ = target_ = target; }

// The original target stays, since the manager finds an action's entry by it.
void Action::stop() { target_ = nullptr; }

bool Action::isDone() const { return true; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Set before update, so that a restart from within it is not marked done.
    done_ = true;
    update(1);
}

bool ActionInterval::initWithDuration(float d) {
    // NaN and negative durations finish at once, as zero does.
    duration_ = d > 0 ? d : 0.0f;
    elapsed_ = 0;
    return true;
}

bool ActionInterval::isDone() const { return reachesEnd(elapsed_); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    advanceTo(elapsed_);
}

} // namespace eng
