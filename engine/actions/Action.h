#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

inline constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    // A fresh copy that has not started; null where copying makes no sense.
    virtual Action* clone() const { return nullptr; }
    virtual Action* reverse() const { return nullptr; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const;
    // dt since the last step; the action manager calls it once a frame.
    virtual void step(float dt) = 0;
    // t in [0, 1], the fraction of the action done.
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Action() = default;
    Node* target_ = nullptr;         // not retained: the node owns its actions' slot
    Node* originalTarget_ = nullptr;
    int tag_ = kActionTagInvalid;
};

// An action with a duration. Elapsed-time semantics are exact: an action of
// duration d finishes on the step that takes elapsed time to d, and any
// overshoot is handed to whatever comes next (see Sequence).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool done_ = false;
};

// Steps advance the elapsed time and call update(elapsed / duration),
// so composites that map their own fraction onto their parts (sequences,
// repeats, eases) keep exact timing over long chains.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }

protected:
    double elapsed_ = 0;
};

} // namespace eng
