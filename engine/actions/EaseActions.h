/*
 * Declares wrappers that change how an action progresses without changing how long it takes. A
 * concrete ease supplies just the curve, through ease(), and inherits the forwarding to the inner
 * action.
 */
#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Wraps an action and bends its time curve; the inner action keeps its
// duration.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    // Refuses a null inner action, so the other methods use inner_ unchecked.
    bool initWithAction(ActionInterval* inner);
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> inner_;
};

class EaseRateAction : public ActionEase {
protected:
    bool initWithAction(ActionInterval* inner, float rate);
    // The exponent of the curve; 1 leaves progress linear. EaseOut divides by it, so it must not
    // be 0 there.
    float rate_ = 1;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    Action* clone() const override;

protected:
    float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    Action* clone() const override;

protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    Action* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
