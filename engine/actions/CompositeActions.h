#pragma once

#include "engine/actions/Action.h"

#include <initializer_list>
#include <vector>

namespace eng {

// Runs its steps one after the other. The sequence maps its own elapsed
// time onto the steps, so the time a step overshoots goes to the next one
// and a long chain ends exactly at the sum of its durations.
//
// Sequences, spawns and repeats run on seconds (advanceTo) rather than on a
// fraction, nested ones too; update(t) is only for eases wrapping them.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double seconds) override;
    Action* clone() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> steps_;
    std::vector<double> ends_; // cumulative end time of each step
    int current_ = -1;         // the step started last
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double seconds) override;
    Action* clone() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> parts_;
    std::vector<bool> finished_;
};

// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double seconds) override;
    bool isDone() const override;
    Action* clone() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Runs an action again and again, carrying each overshoot into the next run.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    Action* clone() const override;

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace eng
