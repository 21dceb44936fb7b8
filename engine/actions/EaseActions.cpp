/*
 * Reshapes the progress of a wrapped action: update() sends t through the subclass's ease() and
 * gives the result to the inner action's update(), while start and stop are passed straight on.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace eng {

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = RefPtr<ActionInterval>(inner);
    // Taking the inner duration makes both span the same time, so only the curve between the ends
    // changes.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

bool EaseRateAction::initWithAction(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::initWithAction(inner);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return createWithInit(new EaseIn(), [&](EaseIn* e) { return e->initWithAction(inner, rate); });
}
Action* EaseIn::clone() const { return create(static_cast<ActionInterval*>(inner_->clone()), rate_); }
// A rate of 2 turns t = 0.5 into 0.25: slow at first, then faster.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return createWithInit(new EaseOut(), [&](EaseOut* e) { return e->initWithAction(inner, rate); });
}
Action* EaseOut::clone() const { return create(static_cast<ActionInterval*>(inner_->clone()), rate_); }
// The inverse power: a rate of 2 turns t = 0.25 into 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return createWithInit(new EaseInOut(), [&](EaseInOut* e) { return e->initWithAction(inner, rate); });
}
Action* EaseInOut::clone() const { return create(static_cast<ActionInterval*>(inner_->clone()), rate_); }
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2 - t, rate_);
}

} // namespace eng
