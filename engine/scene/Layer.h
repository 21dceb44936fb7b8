#pragma once

#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

enum class TouchMode { AllAtOnce, OneByOne };

// A node the size of the window that ignores its anchor for positioning and
// can take touches, keys and tilt. Registration happens on enter and is
// undone on exit.
class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate,
              public AccelerometerDelegate {
public:
    static Layer* create();
    bool init() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool on);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchMode(TouchMode m);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int p);
    bool isSwallowsTouches() const { return swallows_; }
    void setSwallowsTouches(bool s);
    // Default: standard (multi-touch) handler, or a targeted one in
    // OneByOne mode, at getTouchPriority(). Subclasses override to register
    // differently (or to register another object).
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();

    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void setKeypadEnabled(bool on);
    bool isAccelerometerEnabled() const { return accelEnabled_; }
    virtual void setAccelerometerEnabled(bool on);

    void didAccelerate(const Acceleration&) override {}

    void onEnter() override;
    void onExit() override;

protected:
    Layer();

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool accelEnabled_ = false;
    bool swallows_ = true;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
};

} // namespace eng
