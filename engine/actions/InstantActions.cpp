/*
 * Actions whose whole effect happens in one update(), which ignores its fraction: they set the
 * target's visibility or call a stored function.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

Show* Show::create() {
    return createWithInit(new Show(), [](Show*) { return true; });
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createWithInit(new Hide(), [](Hide*) { return true; });
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createWithInit(new CallFunc(), [&](CallFunc* a) {
        a->fn_ = std::move(fn);
        return true;
    });
}
void CallFunc::update(float) {
    // An empty function is accepted and simply does nothing.
    if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return createWithInit(new CallFuncN(), [&](CallFuncN* a) {
        a->fn_ = std::move(fn);
        return true;
    });
}
void CallFuncN::update(float) {
    // The node is passed on, so this one also needs a target.
    if (fn_ && target_) fn_(target_);
}

} // namespace eng
