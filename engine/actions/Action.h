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
    Node* target_ = nullptr; // not retained: the node owns its actions' slot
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
    // Brings the action to `seconds` into its run; at or past the end it
    // finishes. Composites hand this exact time on to their parts: a float
    // fraction of a long composite is off by more than the end tolerance.
    virtual void advanceTo(double seconds) { update(fractionAt(seconds)); }

protected:
    // Accumulated frame times carry rounding error; a time this close to the
    // end counts as reaching it, so 60 frames of 1/60 s finish a 1 s action.
    static constexpr double kEndTolerance = 1e-6;
    bool reachesEnd(double seconds) const { return seconds + kEndTolerance >= duration_; }
    float fractionAt(double seconds) const {
        if (duration_ <= 0 || reachesEnd(seconds)) return 1.0f;
        return static_cast<float>(seconds < 0 ? 0.0 : seconds / duration_);
    }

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

// Steps advance the elapsed time (a double, so long runs do not drift) and
// bring the action to it with advanceTo.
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
