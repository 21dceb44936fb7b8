/*
 * Turns a pourable sprite by one of two routes and tells its owner when to start pouring. In tilt
 * mode didAccelerate only stores a target angle, and update walks the rotation toward it one step
 * a frame. In touch mode a tap switches the tilt off, and the next update hands the turn to a
 * single timed action. Both routes take update off the schedule and end in the delegate's
 * startPourOut. The owner sets its delegate after creation and gives an angle range before tilting
 * has any effect.
 */
#include "props/pour/KWPourOutAccelerateSprite.h"

#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {
const char* const kTipKey = "pour.tip";
}

KWPourOutAccelerateSprite* KWPourOutAccelerateSprite::spriteWithFileName(const char* file) {
    return createWithInit(new KWPourOutAccelerateSprite(), [file](KWPourOutAccelerateSprite* s) {
        if (!file || !s->initWithFile(file)) return false;
        s->initSprite();
        return true;
    });
}

KWPourOutAccelerateSprite::~KWPourOutAccelerateSprite() {
    // Never left behind in the engine's dispatchers, however it went.
    giveUpAccelerometer();
    TouchDispatcher::instance().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

// Drops any delegate, so the owner sets its own afterwards. With both limits at 0 each reading
// clamps to 0, and the sprite stays put until setPourOutAngleRange is called.
void KWPourOutAccelerateSprite::initSprite() {
    delegate = nullptr;
    isTouchEnabled_ = true;
    accelerometerStatu = true;
    pourOutOrientation = kPourOutCounterClockwise;
    pourOutMode = kPourOutModeTilt;
    minPourOutAngle = 0;
    maxPourOutAngle = 0;
    targetAngle = 0;
    rotateStep = 2;
    accelerateThreshold = 20;
    tipSprite.reset();
    tipAngleLimit = 40;
    tipAngle = 0;
    isTipTurningOut = true;
}

void KWPourOutAccelerateSprite::giveUpAccelerometer() {
    auto& accelerometer = Accelerometer::instance();
    if (accelerometer.getDelegate() == this) accelerometer.setDelegate(nullptr);
}

void KWPourOutAccelerateSprite::onEnter() {
    Sprite::onEnter();
    if (isTouchEnabled_) TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, false);
    if (accelerometerStatu) Accelerometer::instance().setDelegate(this);
    scheduleUpdate();
}

void KWPourOutAccelerateSprite::onExit() {
    giveUpAccelerometer();
    Sprite::onExit();
    if (isTouchEnabled_) TouchDispatcher::instance().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

void KWPourOutAccelerateSprite::setAccelerometerEnabled(bool on) {
    if (accelerometerStatu == on) return;
    accelerometerStatu = on;
    if (!isRunning()) return;
    if (on) Accelerometer::instance().setDelegate(this);
    else giveUpAccelerometer();
}

void KWPourOutAccelerateSprite::setTouchEnabled(bool on) {
    if (isTouchEnabled_ == on) return;
    isTouchEnabled_ = on;
    // Off stage the enter hook registers; registering now could outlive us.
    if (!isRunning()) return;
    auto& touches = TouchDispatcher::instance();
    if (on) touches.addTargetedDelegate(this, kTouchPriority, false);
    else touches.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

// Ignored unless the orientation is counter-clockwise, so set the orientation first. min must not
// exceed max, because didAccelerate passes both to std::clamp.
void KWPourOutAccelerateSprite::setPourOutAngleRange(float start, float min, float max) {
    if (pourOutOrientation != kPourOutCounterClockwise) return;
    setRotation(start);
    minPourOutAngle = min;
    maxPourOutAngle = max;
}

void KWPourOutAccelerateSprite::setPourOutOrientationEnum(PourOutOrientationEnum orientation) {
    pourOutOrientation = orientation;
}

void KWPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    pourOutMode = mode;
    setAccelerometerEnabled(mode == kPourOutModeTilt);
    // Touch goes off in either mode: after a tap no second tap can restart the turn, and after a
    // switch back to tilt, taps count again only once setTouchEnabled(true) is called.
    setTouchEnabled(false);
}

Rect KWPourOutAccelerateSprite::getRect() const {
    const Size s = getContentSize();
    return Rect(0, 0, s.width, s.height);
}

Vec2 KWPourOutAccelerateSprite::getPointInParentNode(Touch* touch, Node* node) const {
    // Touches already arrive in GL points.
    return node ? node->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool KWPourOutAccelerateSprite::touchBegan(Touch* touch) {
    if (getRect().containsPoint(getPointInParentNode(touch, this))) setSpritePourOutMode(kPourOutModeTouch);
    // Claimed but not swallowed: whatever lies below still hears the touch.
    return true;
}

void KWPourOutAccelerateSprite::didAccelerate(const Acceleration& a) {
    if (!accelerometerStatu || pourOutMode != kPourOutModeTilt || pourOutOrientation != kPourOutCounterClockwise)
        return;
    // Only a tip toward the pouring side counts.
    if (a.x >= 0) return;
    const float c = static_cast<float>(a.x) * kTiltDegreesPerG;
    // The raw reading is compared with the last clamped target. With a range of -60 to 0 and a
    // target of 0, a.x = -0.05 gives -15 and is ignored, while -0.1 gives -30 and is taken.
    if (std::fabs(targetAngle - c) > accelerateThreshold) targetAngle = std::clamp(c, minPourOutAngle, maxPourOutAngle);
}

void KWPourOutAccelerateSprite::update(float) {
    if (pourOutMode == kPourOutModeTouch) {
        // Without this each frame would start another turn. From 0 to -60 the turn takes 60 / 100
        // = 0.6 s.
        unscheduleUpdate();
        const float seconds = std::fabs(getRotation() - minPourOutAngle) / kTouchDegreesPerSecond;
        runAction(Sequence::create({
            RotateTo::create(seconds, minPourOutAngle),
            CallFunc::create([this] {
                if (delegate) delegate->startPourOut(this);
            }),
        }));
        return;
    }
    if (!accelerometerStatu || pourOutOrientation != kPourOutCounterClockwise) return;

    const float r = getRotation();
    const float t = targetAngle;
    if (minPourOutAngle <= r && r <= maxPourOutAngle && std::fabs(r - t) > rotateStep) {
        if (r <= t) {
            setRotation(std::min(r + rotateStep, maxPourOutAngle));
        } else {
            const float n = r - rotateStep;
            setRotation(n);
            // With min -60 and steps of 2, the step from -56 to -58 starts the pour. It is taken
            // only for a target below -58, since a gap of exactly one step does not move the
            // sprite. The exact comparison relies on the start angle lying on the step grid.
            if (n == minPourOutAngle + rotateStep) {
                setAccelerometerEnabled(false);
                unscheduleUpdate();
                RefPtr<Node> keep(this); // the owner may take us off stage
                if (delegate) delegate->startPourOut(this);
                return;
            }
            if (n < minPourOutAngle) setRotation(minPourOutAngle);
        }
    }
    // Reported even when the rotation did not change, but not in the frame that starts the pour.
    if (delegate) delegate->didCheckPourOutSpriteAngle(getRotation());
}

void KWPourOutAccelerateSprite::startAccelerateTipAction() {
    // A second start replaces the arrow instead of leaving one behind.
    if (tipSprite) stopAccelerateTipAction();
    tipSprite = Sprite::create("tool_gj_zsjt.png");
    if (tipSprite && getParent()) {
        tipSprite->setPosition(getPosition());
        getParent()->addChild(tipSprite.get(), kTipZOrder);
    }
    tipAngleLimit = 40;
    tipAngle = 0;
    isTipTurningOut = true;
    schedule([this](float dt) { updateTipSpriteRotation(dt); }, kTipKey, kTipTickSeconds);
}

// Swings 40 ticks out and 40 back, about 0.4 s each way. The minus sign turns the arrow the way
// pouring goes, where the rotation also falls.
void KWPourOutAccelerateSprite::updateTipSpriteRotation(float) {
    tipAngle += isTipTurningOut ? 1 : -1;
    if (tipAngle >= tipAngleLimit) isTipTurningOut = false;
    else if (tipAngle <= 0) isTipTurningOut = true;
    if (tipSprite) tipSprite->setRotation(static_cast<float>(-tipAngle));
}

void KWPourOutAccelerateSprite::stopAccelerateTipAction() {
    unschedule(kTipKey);
    if (tipSprite) tipSprite->removeFromParentAndCleanup(true);
    tipSprite.reset();
}
