#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

namespace {
// Accumulated frame times carry rounding error; a step this close to the
// end counts as reaching it, so 60 frames of 1/60 s finish a 1 s action.
constexpr double kEndTolerance = 1e-6;
} // namespace

void Action::startWithTarget(Node* target) {
    originalTarget_ = target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool Action::isDone() const { return true; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

bool ActionInterval::initWithDuration(float d) {
    duration_ = std::max(d, 0.0f);
    elapsed_ = 0;
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ + kEndTolerance >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = duration_ <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / duration_));
    if (elapsed_ + kEndTolerance >= duration_) t = 1.0f;
    update(std::max(0.0f, t));
}

} // namespace eng
