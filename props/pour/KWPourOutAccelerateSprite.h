#pragma once

#include "props/pour/KWPourOutAccelerateSpriteDelegate.h"

#include "engine/base/Ref.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

// Which way a bottle turns to pour. Only counter-clockwise pouring moves;
// any other value switches the tilt off.
enum PourOutOrientationEnum {
    kPourOutCounterClockwise = 0,
    kPourOutClockwise = 1,
};

enum PourOutModeEnum {
    kPourOutModeTilt = 0,  // follows the device's sideways tilt
    kPourOutModeTouch = 1, // tapped: turns to its most-tipped angle by itself
};

// The bottle, jug or bag that the player empties by tipping the device, or
// by tapping it. Its rotation steps 2° a frame toward the tilt, and it asks
// its owner to pour one step before its most-tipped angle. A rocking arrow
// beside it can hint at what to do.
//
// The engine has one accelerometer delegate; a bottle gives it up (on exit,
// when switched off) only while it is the one holding it, so a bottle that
// leaves never deafens another.
class KWPourOutAccelerateSprite : public eng::Sprite,
                                  public eng::AccelerometerDelegate,
                                  public eng::TargetedTouchDelegate {
public:
    // Null when the picture cannot be loaded.
    static KWPourOutAccelerateSprite* spriteWithFileName(const char* file);
    ~KWPourOutAccelerateSprite() override;

    virtual void initSprite();
    virtual KWPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(KWPourOutAccelerateSpriteDelegate* d) { delegate = d; }
    bool touchBegan(eng::Touch* touch) override;
    void didAccelerate(const eng::Acceleration& a) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    void setAccelerometerEnabled(bool on);
    bool getAccelerometerStatu() const { return accelerometerStatu; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return isTouchEnabled_; }
    // Rotation to start; min is the most-tipped angle, max the upright one.
    // Start and max must lie a whole number of steps above min.
    void setPourOutAngleRange(float start, float min, float max);
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation);
    void setSpritePourOutMode(PourOutModeEnum mode);

    void startAccelerateTipAction();
    void stopAccelerateTipAction();

    // (0, 0, content size) in the sprite's own space.
    eng::Rect getRect() const;
    eng::Vec2 getPointInParentNode(eng::Touch* touch, eng::Node* node) const;

    PourOutModeEnum getPourOutMode() const { return pourOutMode; }
    PourOutOrientationEnum getPourOutOrientation() const { return pourOutOrientation; }
    float getMinPourOutAngle() const { return minPourOutAngle; }
    float getMaxPourOutAngle() const { return maxPourOutAngle; }
    float getTargetAngle() const { return targetAngle; }
    float getRotateStep() const { return rotateStep; }
    eng::Sprite* getTipSprite() const { return tipSprite.get(); }
    int getTipAngle() const { return tipAngle; }

    static constexpr int kTouchPriority = 1;
    static constexpr float kTiltDegreesPerG = 300;
    static constexpr float kTouchDegreesPerSecond = 100;
    static constexpr float kTipTickSeconds = 0.01f;
    static constexpr int kTipZOrder = 5;

protected:
    KWPourOutAccelerateSprite() = default;

private:
    void updateTipSpriteRotation(float dt);
    void giveUpAccelerometer();

    KWPourOutAccelerateSpriteDelegate* delegate = nullptr; // not owned
    bool isTouchEnabled_ = true;
    bool accelerometerStatu = true;
    PourOutOrientationEnum pourOutOrientation = kPourOutCounterClockwise;
    PourOutModeEnum pourOutMode = kPourOutModeTilt;
    float minPourOutAngle = 0;
    float maxPourOutAngle = 0;
    float targetAngle = 0;
    float rotateStep = 2;
    float accelerateThreshold = 20;
    // Kept by us too: without a parent the arrow exists but shows nowhere.
    eng::RefPtr<eng::Sprite> tipSprite;
    int tipAngleLimit = 40;
    int tipAngle = 0;
    bool isTipTurningOut = true;
};
