#include "tests/props/BeverageFixture.h"

#include <algorithm>

using props_test::BeverageTest;

namespace {

constexpr int kCube = BeverageContainerSprite::kFirstIceCubeTag;

} // namespace

class BeverageDrinkTest : public BeverageTest {
protected:
    // A full glass: S = −30, level at F = 35.
    void fill(bool twoBeverages = false) {
        pour(-30, 0.35f, twoBeverages);
        if (twoBeverages) glass->setBeverage(-30, "liquid2.png", true);
        glass->changeStartPosition(35);
        if (twoBeverages) glass->getSecondBeverageSprite()->setPosition(50, 35);
    }
    // Four cubes of 20 points standing in the liquid, as the ice scenes add them.
    void addCubes() {
        for (int i = 0; i < 4; ++i) {
            eng::Node* cube = eng::Node::create();
            cube->setContentSize(eng::Size(20, 20));
            cube->setPosition(20.0f + 15 * i, 40);
            glass->addChild(cube, 5, kCube + i);
        }
    }
};

TEST_F(BeverageDrinkTest, DrinkingSinksOnePointPerStepAndReportsBelowTheEmptyLevel) {
    fill();
    glass->startDrinkingAction();
    steps(65);
    EXPECT_FLOAT_EQ(level(), -30);
    EXPECT_EQ(recorder.drunk, 0);
    steps(1);
    EXPECT_EQ(recorder.drunk, 1);
    steps(20); // stopped; a single liquid stays where it is
    EXPECT_FLOAT_EQ(level(), -31);
    EXPECT_EQ(recorder.drunk, 1);
    ASSERT_NE(glass->getFirstBeverageSprite(), nullptr);
}

TEST_F(BeverageDrinkTest, PausedDrinkingDoesNothing) {
    fill();
    glass->pauseDrinkingAction();
    glass->startDrinkingAction(); // does not schedule while paused
    glass->resumeDrinkingAction();
    steps(10);
    EXPECT_FLOAT_EQ(level(), 35);

    glass->startDrinkingAction();
    steps(5);
    glass->setDrinkingActionStatus(true);
    steps(10);
    EXPECT_FLOAT_EQ(level(), 30);
    glass->resumeDrinkingAction();
    steps(5);
    EXPECT_FLOAT_EQ(level(), 25);
}

// The studio borrows the display's drink: off stage and back, kept alive
// (with or without clean-up), a paused glass must not start sinking.
TEST_F(BeverageDrinkTest, APausedDrinkStaysPausedOffStageAndBack) {
    fill();
    glass->startDrinkingAction();
    steps(5);
    glass->pauseDrinkingAction();
    eng::RefPtr<eng::Node> keep(glass);
    eng::Scene* other = eng::Scene::create();
    glass->removeFromParentAndCleanup(false);
    other->addChild(glass);
    other->onEnter(); // a running stage of its own, as the studio is
    steps(10);
    EXPECT_FLOAT_EQ(level(), 30);
    EXPECT_TRUE(glass->getDrinkingActionStatus());
    glass->removeFromParentAndCleanup(false);
    other->onExit();
    eng::Director::instance().getRunningScene()->addChild(glass);
    steps(10);
    EXPECT_FLOAT_EQ(level(), 30);
    glass->resumeDrinkingAction();
    steps(5);
    EXPECT_FLOAT_EQ(level(), 25);

    // Moved with clean-up, the drink step is gone: nothing sinks, and
    // starting again carries on from the same level.
    glass->pauseDrinkingAction();
    glass->removeFromParentAndCleanup(true);
    eng::Director::instance().getRunningScene()->addChild(glass);
    steps(10);
    EXPECT_FLOAT_EQ(level(), 25);
    EXPECT_FALSE(glass->getDrinkingActionStatus()); // a fresh glass as far as it knows
    glass->startDrinkingAction();
    steps(5);
    EXPECT_FLOAT_EQ(level(), 20);
}

TEST_F(BeverageDrinkTest, IceCubesSinkFadeAndGoWithinACubeOfTheEmptyLevel) {
    fill();
    addCubes();
    glass->startDrinkingAction();
    steps(10);
    for (int i = 0; i < 4; ++i) {
        eng::Node* cube = glass->getChildByTag(kCube + i);
        ASSERT_NE(cube, nullptr);
        EXPECT_FLOAT_EQ(cube->getPosition().y, 30);
        EXPECT_EQ(cube->getOpacity(), 245);
    }
    steps(34); // level 35 − 44 = −9: not yet within 20 of −30
    EXPECT_NE(glass->getChildByTag(kCube), nullptr);
    steps(1); // −10
    for (int i = 0; i < 4; ++i) EXPECT_EQ(glass->getChildByTag(kCube + i), nullptr);
    steps(21);
    EXPECT_EQ(recorder.drunk, 1);
}

TEST_F(BeverageDrinkTest, FadedCubesStopAtOpacityOne) {
    fill();
    addCubes();
    for (int i = 0; i < 4; ++i) glass->getChildByTag(kCube + i)->setOpacity(i == 3 ? 0 : 3);
    glass->startDrinkingAction();
    steps(5);
    EXPECT_EQ(glass->getChildByTag(kCube)->getOpacity(), 1);
    EXPECT_EQ(glass->getChildByTag(kCube + 3)->getOpacity(), 0); // never wraps round
}

TEST_F(BeverageDrinkTest, TwoBeveragesAreRemovedOnceDrunkAndDrinkingAgainIsHarmless) {
    fill(true);
    glass->startDrinkingAction();
    steps(66);
    EXPECT_EQ(recorder.drunk, 1);
    EXPECT_EQ(glass->getFirstBeverageSprite(), nullptr);
    EXPECT_EQ(glass->getSecondBeverageSprite(), nullptr);
    EXPECT_EQ(glass->getClippingNode()->getChildrenCount(), 0u);
    glass->startDrinkingAction();
    glass->startBubbleFloatAction();
    steps(10);
    EXPECT_EQ(recorder.drunk, 1);
}

namespace {
// The delegate of a display scene: another sip at once when one ends.
struct Refill : props_test::Recorder {
    BeverageContainerSprite* glass = nullptr;
    void endToDrinkBeverage() override {
        Recorder::endToDrinkBeverage();
        glass->changeStartPosition(35);
        glass->startDrinkingAction();
    }
};
} // namespace

TEST_F(BeverageDrinkTest, TheDelegateMayStartDrinkingAgainFromItsReport) {
    Refill refill;
    refill.glass = glass;
    glass->setDelegate(&refill);
    fill();
    glass->startDrinkingAction();
    steps(66);
    EXPECT_EQ(refill.drunk, 1);
    steps(10);
    EXPECT_FLOAT_EQ(level(), 25);
}

TEST_F(BeverageDrinkTest, BubblesKeepThirtyFiveAliveUntilStopped) {
    fill();
    glass->startBubbleFloatAction();
    eng::Node* liquid = glass->getFirstBeverageSprite();
    EXPECT_EQ(liquid->getChildrenCount(), 35u);
    std::size_t fewest = 1000, most = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        frames(1);
        fewest = std::min(fewest, liquid->getChildrenCount());
        most = std::max(most, liquid->getChildrenCount());
    }
    // Rising bubbles are always 35; fading ones, which have left their
    // successor already, come on top.
    EXPECT_GE(fewest, 35u);
    EXPECT_LE(most, 70u);
    for (eng::Node* bubble : liquid->getChildren()) {
        EXPECT_GE(bubble->getPosition().x, 0);
        EXPECT_LE(bubble->getPosition().x, 110);
        EXPECT_LE(bubble->getPosition().y, 97.5f);
    }
    glass->stopAllBubbleFloatAction();
    EXPECT_EQ(liquid->getChildrenCount(), 0u);
    seconds(3);
    EXPECT_EQ(liquid->getChildrenCount(), 0u);
}
