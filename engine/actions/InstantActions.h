#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float) override;
    Action* clone() const override { return create(); }
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float) override;
    Action* clone() const override { return create(); }
};

// Calls a function when it runs (a sequence's last step, usually).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float) override;
    Action* clone() const override { return create(fn_); }

private:
    std::function<void()> fn_;
};

// Calls a function with the node running the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float) override;
    Action* clone() const override { return create(fn_); }

private:
    std::function<void(Node*)> fn_;
};

} // namespace eng
