/*
 * Steps a glass through its fills and checks the level, the opacities and the reports the recorder
 * counts. Below, S is the start level, F the full height and D = F + |S| the distance to rise;
 * pour() sets S and the fraction that gives F. A single liquid rises the whole of D and reports
 * filled, while a mix reports its first half, waits for a second start and then reports its
 * second. Tests stop one step short of a report, then take that step, so both an early and a late
 * report fail.
 */
#include "tests/props/BeverageFixture.h"

#include <cmath>

using props_test::BeverageTest;

namespace {

struct FillCase {
    float startY, fraction;
    int steps;      // until the fill reports
    // The level ends at S + D. With F = 35, S = −30 gives −30 + 65 = 35 and S = 15 gives 15 + 50 =
    // 65.
    float endLevel; // F below an empty level under zero, F + 2S above it
};

} // namespace

TEST_F(BeverageTest, FirstFillRisesOnePointPerStepAndReportsOnceAtTheFullDistance) {
    const FillCase cases[] = {
        {-30, 0.35f, 65, 35}, // D = 35 + 30
        {15, 0.35f, 50, 65},  // D = 35 + 15
        {0, 0.4f, 40, 40},
        {-95, 0.355f, 131, 36}, // D = 130.5: the step that passes it reports
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.startY << " fraction " << c.fraction);
        // A new glass for each case; the report counts below are also expected to start from 0.
        freshGlass();
        pour(c.startY, c.fraction);
        glass->startFillFirstBeverageInContainer();
        steps(1);
        EXPECT_FLOAT_EQ(level(), c.startY + 1);
        // One step is taken already and one is left for the report: for 65 steps this runs 63 and
        // stops at the 64th.
        steps(c.steps - 2);
        EXPECT_EQ(recorder.filled, 0);
        steps(1);
        EXPECT_EQ(recorder.filled, 1);
        EXPECT_NEAR(level(), c.endLevel, 0.5f);
        EXPECT_EQ(glass->getFillCounter(), 0);
        steps(20); // the step stopped itself
        EXPECT_EQ(recorder.filled, 1);
        EXPECT_NEAR(level(), c.endLevel, 0.5f);
        // The sum is 0 only if none of the other three reports came.
        EXPECT_EQ(recorder.firstHalf + recorder.secondDone + recorder.halfPause, 0);
    }
}

TEST_F(BeverageTest, TheFixedClockGivesFiftyStepsASecond) {
    pour(-30, 0.35f);
    glass->startFillFirstBeverageInContainer();
    seconds(1);
    // One point a step, so 50 points in a second show 50 steps.
    EXPECT_FLOAT_EQ(level(), -30 + 50);
}

TEST_F(BeverageTest, StopForHalfPausesOnceThenResumesFromHalfHeight) {
    pour(15, 0.36f); // D = 51, half 25.5
    glass->setStopForHalf(true);
    glass->startFillFirstBeverageInContainer();
    steps(25);
    EXPECT_EQ(recorder.halfPause, 0);
    steps(1); // the 26th step passes 25.5
    EXPECT_EQ(recorder.halfPause, 1);
    // The pause sets the counter back to exactly half of D, although the 26th step had taken it to
    // 26. The level stays where that step left it, at 15 + 26.
    EXPECT_FLOAT_EQ(glass->getFillCounter(), 25.5f);
    steps(10);
    EXPECT_FLOAT_EQ(level(), 15 + 26);

    glass->startFillFirstBeverageInContainer();
    // Counting goes on from 25.5: 25 steps make 50.5, short of D = 51, and the 26th makes 51.5 and
    // reports.
    steps(25); // counter 50.5
    EXPECT_EQ(recorder.filled, 0);
    steps(1);
    EXPECT_EQ(recorder.filled, 1);
    EXPECT_EQ(recorder.halfPause, 1);
    // The level is S plus the counter, not the old level plus the steps, which would give 15 + 52.
    EXPECT_FLOAT_EQ(level(), 15 + 51.5f);

    // Once paused, every restart begins at half height.
    glass->startFillFirstBeverageInContainer();
    steps(1);
    EXPECT_FLOAT_EQ(level(), 15 + 26.5f);
    steps(25);
    // Filling again reports again, but the pause at half does not come a second time.
    EXPECT_EQ(recorder.filled, 2);
    EXPECT_EQ(recorder.halfPause, 1);
}

TEST_F(BeverageTest, EnteringAStageForgetsAStopForHalfSetBefore) {
    glass->removeFromParentAndCleanup(false);
    // Set while the glass is off stage. Entering clears it and arms the pause anew, so a scene has
    // to ask for the stop after adding the glass.
    glass->setStopForHalf(true);
    eng::Director::instance().getRunningScene()->addChild(glass);
    EXPECT_FALSE(glass->getIsStopForHalf());
    EXPECT_TRUE(glass->getIsHalfPausePending());
}

TEST_F(BeverageTest, ResumeToAllStartsFromHalfHeight) {
    pour(-30, 0.35f); // D = 65
    glass->resumeToAll();
    steps(1);
    EXPECT_FLOAT_EQ(level(), -30 + 33.5f);
    // Half of D is 32.5, and 33 steps from there make 65.5, the first count to reach 65.
    steps(32);
    EXPECT_EQ(recorder.filled, 1);
}

TEST_F(BeverageTest, TwoBeveragesReportHalfThenFullAndEndAsAnEvenMix) {
    pour(-30, 0.5f, true); // D = 80
    glass->setBeverage(-30, "liquid2.png", true);
    ASSERT_NE(glass->getSecondBeverageSprite(), nullptr);
    // The second liquid starts unseen and is faded in only during the second half.
    EXPECT_EQ(glass->getSecondBeverageSprite()->getOpacity(), 0);

    glass->startFillFirstBeverageInContainer();
    steps(40);
    EXPECT_EQ(recorder.firstHalf, 1);
    EXPECT_FLOAT_EQ(level(), 10);
    // The first half has stopped itself at −30 + 40 = 10 and waits for the second start.
    steps(5);
    EXPECT_FLOAT_EQ(level(), 10);

    glass->startFillSecendBeverageInContainer();
    steps(20);
    EXPECT_FLOAT_EQ(glass->getSecondBeverageSprite()->getPosition().y, 30);
    // Over the 40 steps of the second half each liquid changes by 127.5, so 20 steps change it by
    // 63.75: the first falls to 191.25, the second rises to 63.75.
    EXPECT_EQ(glass->getFirstBeverageSprite()->getOpacity(), 191); // 255 − 63.75, truncated
    EXPECT_EQ(glass->getSecondBeverageSprite()->getOpacity(), 63);

    // A paused fill freezes the level and the cross-fade alike.
    glass->pauseFillAction();
    steps(30);
    EXPECT_FLOAT_EQ(level(), 30);
    EXPECT_EQ(glass->getSecondBeverageSprite()->getOpacity(), 63);
    glass->resumeFillAction();
    steps(19);
    EXPECT_EQ(recorder.secondDone, 0);
    steps(1);
    EXPECT_EQ(recorder.secondDone, 1);
    EXPECT_FLOAT_EQ(level(), 50);
    // Both end at 127.5, truncated, which is the even mix.
    EXPECT_EQ(glass->getFirstBeverageSprite()->getOpacity(), 127);
    EXPECT_EQ(glass->getSecondBeverageSprite()->getOpacity(), 127);
    // A mix reports its second half instead of the full glass.
    EXPECT_EQ(recorder.filled, 0);
}

TEST_F(BeverageTest, AMixWhoseRiseIsNotAWholeNumberOfStepsStillEndsEven) {
    pour(-95, 0.355f, true); // D = 130.5: the first half takes 66 steps, the second 65
    glass->setBeverage(-95, "liquid2.png", true);
    glass->startFillFirstBeverageInContainer();
    // Half of D is 65.25, so the 66th step is the first to pass it. That leaves 64.5 of the 130.5,
    // which takes 65 steps.
    steps(66);
    EXPECT_EQ(recorder.firstHalf, 1);
    glass->startFillSecendBeverageInContainer();
    steps(64);
    EXPECT_EQ(recorder.secondDone, 0);
    // One step before the end the mix is still uneven; the last step has to bring both to 127.
    EXPECT_GT(glass->getFirstBeverageSprite()->getOpacity(), 128);
    steps(1);
    EXPECT_EQ(recorder.secondDone, 1);
    EXPECT_EQ(glass->getFirstBeverageSprite()->getOpacity(), 127);
    EXPECT_EQ(glass->getSecondBeverageSprite()->getOpacity(), 127);
}

TEST_F(BeverageTest, ASecondBeverageNeedsTwoBeverageMode) {
    pour(-30, 0.5f, false);
    glass->setBeverage(-12, "liquid2.png", true);
    EXPECT_EQ(glass->getSecondBeverageSprite(), nullptr);
    // The refused second liquid still changes the stored start level, but the first liquid is not
    // moved to it.
    EXPECT_EQ(glass->getStartPositionY(), -12);
    EXPECT_FLOAT_EQ(level(), -30);
    glass->startFillSecendBeverageInContainer();
    steps(10);
    EXPECT_FLOAT_EQ(level(), -30);
}

TEST_F(BeverageTest, AGlassWithNoRiseStillMixesEvenly) {
    pour(0, 0, true); // D = 0: the cross-fade has no steps to spread over
    glass->setBeverage(0, "liquid2.png", true);
    glass->startFillFirstBeverageInContainer();
    // With nothing to rise, each half is over on its first step, and the fade has to reach its end
    // in that one step.
    steps(1);
    EXPECT_EQ(recorder.firstHalf, 1);
    glass->startFillSecendBeverageInContainer();
    steps(1);
    EXPECT_EQ(recorder.secondDone, 1);
    EXPECT_EQ(glass->getFirstBeverageSprite()->getOpacity(), 127);
    EXPECT_EQ(glass->getSecondBeverageSprite()->getOpacity(), 127);
}

TEST_F(BeverageTest, GeometryFollowsTheContainerStencilAndLiquidPictures) {
    pour(-30, 0.35f);
    EXPECT_FALSE(glass->getContainerSprite()->isVisible());
    // The middle of the 100 by 150 container; the stencil is centred on the same point.
    EXPECT_EQ(glass->getClippingNode()->getPosition(), eng::Vec2(50, 75));
    EXPECT_EQ(glass->getClippingNode()->getContentSize(), eng::Size(100, 150));
    EXPECT_FLOAT_EQ(glass->getClippingNode()->getAlphaThreshold(), 0.05f);
    EXPECT_EQ(glass->getStencilSprite()->getPosition(), eng::Vec2(50, 75));
    EXPECT_EQ(glass->getFirstBeverageSprite()->getPosition(), eng::Vec2(50, -30));
    EXPECT_EQ(glass->getContentSize(), eng::Size(100, 100)); // the liquid's, after setBeverage
    glass->changeStartPosition(12);
    EXPECT_EQ(glass->getFirstBeverageSprite()->getPosition(), eng::Vec2(50, 12));
    // Only y changes; the stencil stays centred across the glass.
    glass->changeStencilPositionY(40);
    EXPECT_EQ(glass->getStencilSprite()->getPosition(), eng::Vec2(50, 40));
}

TEST_F(BeverageTest, MissingPicturesLeaveAGlassThatStillReports) {
    glass->setContainer("no-glass.png");
    glass->setStencil("no-mask.png");
    glass->setBeverage(-30, "no-liquid.png", false);
    glass->setBeverage(-30, "no-liquid.png", true);
    // Set directly, as no picture gives a height. With S = −30, D is 20 + 30, hence the 50 steps
    // below.
    glass->fillHeight = 20;
    glass->startFillFirstBeverageInContainer();
    glass->startBubbleFloatAction();
    steps(50);
    EXPECT_EQ(recorder.filled, 1); // the scene goes on without a picture
    // From here on the calls must simply get by without a liquid or a stencil; with nothing to
    // sink, drinking never reports.
    glass->startDrinkingAction();
    steps(10);
    glass->stopAllBubbleFloatAction();
    glass->changeStartPosition(3);
    glass->changeStencilPositionY(3);
    EXPECT_EQ(recorder.drunk, 0);
}
