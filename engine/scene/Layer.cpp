/*
 * Connects a window-sized node to the touch, keypad and accelerometer services for as long as it
 * is running. The setters store the wanted state and contact a service at once only while the
 * layer runs; otherwise onEnter reads the stored flags and registers then. onExit undoes the same
 * registrations before the base class marks the node as stopped.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

Layer::Layer() {
    // Position now refers to the bottom-left corner, while rotation and scale still work about the
    // centre.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer* Layer::create() {
    return createWithInit(new Layer(), [](Layer* l) { return l->init(); });
}

bool Layer::init() {
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool on) {
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    if (isRunning()) {
        if (on) registerWithTouchDispatcher();
        else unregisterWithTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode m) {
    if (touchMode_ == m) return;
    touchMode_ = m;
    if (touchEnabled_ && isRunning()) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int p) {
    if (touchPriority_ == p) return;
    touchPriority_ = p;
    // Registering again replaces the handler and keeps its claimed touches;
    // removing it first would drop them.
    if (touchEnabled_ && isRunning()) registerWithTouchDispatcher();
}

void Layer::setSwallowsTouches(bool s) {
    if (swallows_ == s) return;
    swallows_ = s;
    // Only the targeted registration carries the swallow flag, so in AllAtOnce mode the stored
    // value waits for a later registration.
    if (touchEnabled_ && isRunning() && touchMode_ == TouchMode::OneByOne) registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    auto& d = TouchDispatcher::instance();
    if (touchMode_ == TouchMode::OneByOne)
        d.addTargetedDelegate(static_cast<TargetedTouchDelegate*>(this), touchPriority_, swallows_);
    else d.addStandardDelegate(static_cast<StandardTouchDelegate*>(this), touchPriority_);
}

void Layer::unregisterWithTouchDispatcher() {
    auto& d = TouchDispatcher::instance();
    // Both roles are removed whatever the mode, since setTouchMode changes touchMode_ before it
    // calls this and the old role could no longer be told from the field.
    d.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    d.removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::setKeypadEnabled(bool on) {
    if (keypadEnabled_ == on) return;
    keypadEnabled_ = on;
    if (isRunning()) {
        if (on) KeypadDispatcher::instance().addDelegate(this);
        else KeypadDispatcher::instance().removeDelegate(this);
    }
}

void Layer::setAccelerometerEnabled(bool on) {
    if (accelEnabled_ == on) return;
    accelEnabled_ = on;
    if (isRunning()) {
        auto& a = Accelerometer::instance();
        // The accelerometer has a single delegate slot, so another object may have taken it since;
        // clear it only while it still points here.
        if (on) a.setDelegate(this);
        else if (a.getDelegate() == this) a.setDelegate(nullptr);
    }
}

void Layer::onEnter() {
    // Registering before the children do puts the layer behind its own
    // children among handlers of equal priority.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (accelEnabled_) Accelerometer::instance().setDelegate(this);
    if (keypadEnabled_) KeypadDispatcher::instance().addDelegate(this);
}

void Layer::onExit() {
    if (touchEnabled_) unregisterWithTouchDispatcher();
    if (accelEnabled_ && Accelerometer::instance().getDelegate() == this)
        Accelerometer::instance().setDelegate(nullptr);
    if (keypadEnabled_) KeypadDispatcher::instance().removeDelegate(this);
    Node::onExit();
}

} // namespace eng
