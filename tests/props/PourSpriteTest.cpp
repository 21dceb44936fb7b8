/*
 * Plays tilt samples, touches and fixed frames into a pouring bottle and checks its target angle,
 * its rotation and what it tells its delegate. A sample goes through the accelerometer to the one
 * bottle registered there and sets a target; the frames that follow turn the bottle toward it by
 * two degrees each. A tap takes over from the tilt and turns the bottle at its own speed. Counts
 * of reports and degrees therefore depend on how many frames ran, including the one that down()
 * and up() each play.
 */
#include "tests/props/SpriteStage.h"

#include "props/pour/KWPourOutAccelerateSprite.h"

#include "engine/scheduler/Scheduler.h"

#include <vector>

using namespace eng;
using props_test::SpriteStage;

namespace {

// Keeps the reported angles in order, so their number tells how many frames reported. The rotation
// at the pour is read inside the callback, before later frames could alter it.
struct PourRecorder : KWPourOutAccelerateSpriteDelegate {
    std::vector<float> angles;
    int pours = 0;
    float angleAtPour = 0;
    void didCheckPourOutSpriteAngle(float angle) override { angles.push_back(angle); }
    void startPourOut(KWPourOutAccelerateSprite* sprite) override {
        ++pours;
        angleAtPour = sprite->getRotation();
    }
};

class PourSpriteTest : public SpriteStage {
protected:
    // A cola bottle on stage at (100, 200), upright at −30°, tipping to −110°.
    KWPourOutAccelerateSprite* bottle(Node* parent = nullptr) {
        // Not on stage yet, so it holds neither touches nor the accelerometer; adding it below
        // registers both. The range then turns it to −30° but leaves the target at 0 until a
        // sample moves it.
        KWPourOutAccelerateSprite* b = KWPourOutAccelerateSprite::spriteWithFileName("bottle.png");
        EXPECT_NE(b, nullptr);
        b->setPosition(100, 200);
        (parent ? parent : stage())->addChild(b);
        b->setDelegate(&recorder);
        b->setPourOutAngleRange(-30, -110, -30);
        return b;
    }
    // New for each test, but shared by the bottles made within one, so its counts cover them
    // together.
    PourRecorder recorder;
};

} // namespace

TEST_F(PourSpriteTest, OnlyTipsTowardThePouringSideBeyondTheThresholdMoveTheTarget) {
    struct Sample {
        double x;
        float target; // after the sample
    };
    // The rows build on each other: a sample means x × 300 degrees and is compared with the target
    // left by the row before. So −0.05 (−15°) is ignored against a target of 0, 15° away, but
    // accepted against −110, 95° away, and then clamped to −30.
    const Sample samples[] = {
        {0.5, 0},         // the other way: ignored
        {0, 0},           // level: ignored
        {-0.05, 0},       // −15°: within 20° of the target
        {-0.2, -60},      // −60°
        {-0.25, -60},     // −75°: within 20° again
        {-0.5, -110},     // −150°, clamped to the most-tipped angle
        {-0.05, -30},     // −15°, clamped to upright
        {-0.1666, -30},   // −49.98°: just within 20°
        {-0.167, -50.1f}, // −50.1°: just beyond
    };
    KWPourOutAccelerateSprite* b = bottle();
    for (const Sample& s : samples) {
        tilt(s.x);
        EXPECT_NEAR(b->getTargetAngle(), s.target, 1e-3) << "x " << s.x;
    }
}

TEST_F(PourSpriteTest, TiltIsIgnoredWhileSwitchedOffTappedOrTurnedTheOtherWay) {
    KWPourOutAccelerateSprite* off = bottle();
    off->setAccelerometerEnabled(false);
    EXPECT_EQ(Accelerometer::instance().getDelegate(), nullptr);
    // Called directly, because with no delegate registered a delivered sample would not reach the
    // bottle. This shows that the bottle itself refuses it.
    off->didAccelerate({-0.5, 0, 0, 0});
    EXPECT_FLOAT_EQ(off->getTargetAngle(), 0);
    frames(3);
    EXPECT_TRUE(recorder.angles.empty()); // no reports while off

    KWPourOutAccelerateSprite* turned = bottle();
    // The orientation has to be set before the range here: it is what makes the next call leave
    // the −30 and −110 from bottle() in place.
    turned->setPourOutOrientationEnum(kPourOutClockwise);
    turned->setPourOutAngleRange(0, -80, 0); // changes nothing with that orientation
    EXPECT_FLOAT_EQ(turned->getRotation(), -30);
    EXPECT_FLOAT_EQ(turned->getMinPourOutAngle(), -110);
    turned->didAccelerate({-0.5, 0, 0, 0});
    EXPECT_FLOAT_EQ(turned->getTargetAngle(), 0);
}

// From −30° toward −110° the first frame gives −32° and the 38th −106°. The 39th gives −108°,
// which is within one step of the end and counts as the pour.
TEST_F(PourSpriteTest, StepsTwoDegreesAFrameReportsEveryFrameAndPoursOnceOneStepBeforeTheEnd) {
    KWPourOutAccelerateSprite* b = bottle();
    tilt(-0.5);
    frames(38);
    ASSERT_EQ(recorder.angles.size(), 38u);
    for (int i = 0; i < 38; ++i) EXPECT_FLOAT_EQ(recorder.angles[i], -32.0f - 2 * i);
    EXPECT_EQ(recorder.pours, 0);

    frames(1); // lands on −108: pours, and reports no angle that frame
    EXPECT_EQ(recorder.pours, 1);
    EXPECT_FLOAT_EQ(recorder.angleAtPour, -108);
    EXPECT_EQ(recorder.angles.size(), 38u);
    EXPECT_FALSE(b->getAccelerometerStatu());
    EXPECT_EQ(Accelerometer::instance().getDelegate(), nullptr);

    // Afterwards nothing moves it: not samples, frames, or switching back on.
    b->didAccelerate({-0.1, 0, 0, 0});
    b->setAccelerometerEnabled(true);
    tilt(-0.1);
    frames(30);
    EXPECT_EQ(recorder.pours, 1);
    EXPECT_FLOAT_EQ(b->getRotation(), -108);
    EXPECT_EQ(recorder.angles.size(), 38u);
}

TEST_F(PourSpriteTest, RestsWithinAStepOfTheTargetAndStillReports) {
    KWPourOutAccelerateSprite* b = bottle();
    // This is 31° from the initial target of 0, so the sample is accepted and the target becomes
    // −31°. The rotation is then 1° away, less than a step, and stays.
    tilt(-31.0 / 300); // −31°: one degree off the rotation
    frames(5);
    EXPECT_FLOAT_EQ(b->getRotation(), -30);
    ASSERT_EQ(recorder.angles.size(), 5u);
    for (float a : recorder.angles) EXPECT_FLOAT_EQ(a, -30);
}

TEST_F(PourSpriteTest, TippingBackReturnsTowardUprightAndRestsAStepShortOfIt) {
    KWPourOutAccelerateSprite* b = bottle();
    tilt(-0.5);
    frames(10);
    EXPECT_FLOAT_EQ(b->getRotation(), -50);
    tilt(-0.01); // −3°: the target goes back to upright
    // Nine steps bring −50° to −32°. That is exactly one step from −30°, and a distance equal to
    // the step already counts as arrived.
    frames(9);
    EXPECT_FLOAT_EQ(b->getRotation(), -32);
    frames(20); // within a step of the target it rests
    EXPECT_FLOAT_EQ(b->getRotation(), -32);
    EXPECT_EQ(recorder.pours, 0);
    EXPECT_EQ(recorder.angles.size(), 39u);
}

TEST_F(PourSpriteTest, ATapOnTheBottleTurnsItAtAHundredDegreesASecondEvenHalfTipped) {
    KWPourOutAccelerateSprite* b = bottle();
    tilt(-0.5);
    frames(10);          // −50°
    tap(Vec2(300, 400)); // outside: nothing changes
    EXPECT_EQ(b->getPourOutMode(), kPourOutModeTilt);
    EXPECT_TRUE(b->isTouchEnabled());

    down(b->getPosition()); // the centre is inside, however it is turned
    EXPECT_EQ(b->getPourOutMode(), kPourOutModeTouch);
    EXPECT_FALSE(b->isTouchEnabled());
    EXPECT_FALSE(b->getAccelerometerStatu());
    const float tipped = b->getRotation();
    EXPECT_LT(tipped, -50);
    EXPECT_GT(tipped, -70);
    up(b->getPosition());
    tilt(-0.01); // no longer heard
    // The degrees left at 100 a second: from −55° that is 0.55 s, or about 33 frames, of which 31
    // are run here. The frame played by up() came after the angle was read, so the bottle may be
    // some 1.7° further on than expected, which the tolerance of 2° allows for.
    const float seconds = (tipped + 110) / 100;
    frames(static_cast<int>(seconds * 60) - 2);
    EXPECT_NEAR(b->getRotation(), -110 + 100.0f * 2 / 60, 2.0f);
    EXPECT_EQ(recorder.pours, 0);
    frames(4);
    EXPECT_EQ(recorder.pours, 1);
    // A tapped bottle turns all the way to −110°, whereas a tilted one pours at −108°.
    EXPECT_FLOAT_EQ(b->getRotation(), -110);
    frames(60);
    EXPECT_EQ(recorder.pours, 1);
}

TEST_F(PourSpriteTest, ATapDoesNotSwallowTheTouch) {
    struct Below : TargetedTouchDelegate {
        int began = 0;
        bool touchBegan(Touch*) override { return ++began > 0; }
    } below;
    TouchDispatcher::instance().addTargetedDelegate(&below, 10, true);
    KWPourOutAccelerateSprite* b = bottle();
    tap(b->getPosition());
    EXPECT_EQ(below.began, 1);
    // The dispatcher still refers to this local, so it has to be taken out before the test
    // returns.
    TouchDispatcher::instance().removeDelegate(&below);
}

TEST_F(PourSpriteTest, TheHintArrowRocksBesideTheBottleAndGoesWhenStopped) {
    Node* layer = Node::create();
    stage()->addChild(layer);
    KWPourOutAccelerateSprite* b = bottle(layer);
    b->startAccelerateTipAction();
    Sprite* arrow = b->getTipSprite();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), layer);
    EXPECT_EQ(arrow->getZOrder(), KWPourOutAccelerateSprite::kTipZOrder);
    EXPECT_EQ(arrow->getPosition(), b->getPosition());

    auto ticks = [](int n) {
        for (int i = 0; i < n; ++i) Scheduler::instance().update(KWPourOutAccelerateSprite::kTipTickSeconds);
    };
    ticks(25);
    EXPECT_FLOAT_EQ(arrow->getRotation(), -25);
    ticks(15);
    EXPECT_FLOAT_EQ(arrow->getRotation(), -40);
    ticks(1); // turns back at the limit
    EXPECT_FLOAT_EQ(arrow->getRotation(), -39);
    ticks(39);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0);
    ticks(1); // and out again at zero
    EXPECT_FLOAT_EQ(arrow->getRotation(), -1);

    // Holds the arrow past the stop, when the bottle lets go of it, so it can still be read.
    RefPtr<Sprite> keep(arrow);
    b->stopAccelerateTipAction();
    EXPECT_EQ(b->getTipSprite(), nullptr);
    EXPECT_EQ(keep->getParent(), nullptr);
    ticks(5);
    EXPECT_FLOAT_EQ(keep->getRotation(), -1);
}

TEST_F(PourSpriteTest, WithoutAParentTheArrowExistsButShowsNowhere) {
    RefPtr<KWPourOutAccelerateSprite> b(KWPourOutAccelerateSprite::spriteWithFileName("bottle.png"));
    ASSERT_NE(b.get(), nullptr);
    b->startAccelerateTipAction();
    AutoreleasePool::instance().drain(); // the bottle keeps its arrow
    ASSERT_NE(b->getTipSprite(), nullptr);
    EXPECT_EQ(b->getTipSprite()->getParent(), nullptr);
    b->stopAccelerateTipAction();
    EXPECT_EQ(b->getTipSprite(), nullptr);
}

// The accelerometer has a single delegate, and a bottle clears it only when that delegate is
// itself. Otherwise switching off or removing the older bottle would cut off the newer one.
TEST_F(PourSpriteTest, ABottleGivesUpTheAccelerometerOnlyWhileItHoldsIt) {
    KWPourOutAccelerateSprite* a = bottle();
    auto& accelerometer = Accelerometer::instance();
    EXPECT_EQ(accelerometer.getDelegate(), a);
    KWPourOutAccelerateSprite* b = bottle(); // the newest on stage takes it
    EXPECT_EQ(accelerometer.getDelegate(), b);

    a->setAccelerometerEnabled(false);
    EXPECT_EQ(accelerometer.getDelegate(), b);
    a->removeFromParentAndCleanup(true);
    EXPECT_EQ(accelerometer.getDelegate(), b);

    b->setAccelerometerEnabled(false);
    EXPECT_EQ(accelerometer.getDelegate(), nullptr);
    b->setAccelerometerEnabled(true);
    EXPECT_EQ(accelerometer.getDelegate(), b);
    b->removeFromParentAndCleanup(true);
    EXPECT_EQ(accelerometer.getDelegate(), nullptr);
}

TEST_F(PourSpriteTest, SwitchedOnOffStageItRegistersOnlyWhenItEnters) {
    KWPourOutAccelerateSprite* b = KWPourOutAccelerateSprite::spriteWithFileName("bottle.png");
    ASSERT_NE(b, nullptr);
    // Off and on again, so that both switches really change while the bottle has no stage. The
    // setting is only remembered; entering the stage does the registering.
    b->setTouchEnabled(false);
    b->setTouchEnabled(true);
    b->setAccelerometerEnabled(false);
    b->setAccelerometerEnabled(true);
    EXPECT_FALSE(TouchDispatcher::instance().isRegistered(static_cast<TargetedTouchDelegate*>(b)));
    EXPECT_EQ(Accelerometer::instance().getDelegate(), nullptr);
    stage()->addChild(b);
    EXPECT_TRUE(TouchDispatcher::instance().isRegistered(static_cast<TargetedTouchDelegate*>(b)));
    EXPECT_EQ(Accelerometer::instance().getDelegate(), b);
}

TEST_F(PourSpriteTest, AMissingPictureMakesNoBottle) {
    EXPECT_EQ(KWPourOutAccelerateSprite::spriteWithFileName("no_such_bottle.png"), nullptr);
    EXPECT_EQ(KWPourOutAccelerateSprite::spriteWithFileName(nullptr), nullptr);
}
