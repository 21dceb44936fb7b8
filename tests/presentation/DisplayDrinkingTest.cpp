/*
 * Holds simulated fingers on a launched display and checks how far the drink has sunk and which
 * sound events were sent. A test sets the kind of drink, launches, waits for the buttons and
 * empties the sound log, in that order; then it presses the drink item and touches the table. Cola
 * is measured by the height of its sprite, coffee by the scale and position of its surface.
 * takeAudio clears the log it returns, so an exact list covers what came since the last call,
 * while count on audio_ leaves the log as it is.
 */
#include "tests/presentation/DisplayFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"

using namespace eng;
using display_test::DisplayTest;

namespace {

const Vec2 kOnTheTable(160, 100); // a touch on no button

// Pause, resume and stop events carry an id but no file name, as in "audio pause id=3"; play
// events also name the file and are spelled out in the tests.
std::string line(const char* what, unsigned id) { return std::string("audio ") + what + " id=" + std::to_string(id); }

} // namespace

class DisplayDrinkingTest : public DisplayTest {
protected:
    UnionDisplayScene* cola() {
        // Set before launch, because the launch builder makes the drink of the current kind.
        GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkCola;
        UnionDisplayScene* d = launch();
        untilButtonsAreIn();
        takeAudio();
        return d;
    }
    // The sprite's height falls as the cola is drunk. The coffee display has no beverage
    // container, so this cannot be used there.
    float level(UnionDisplayScene* d) const {
        return d->getBeverageContainer()->getFirstBeverageSprite()->getPosition().y;
    }
};

TEST_F(DisplayDrinkingTest, HeldItSinksWithItsSoundReleasedBothPauseAndResumeWhereTheyStopped) {
    UnionDisplayScene* d = cola();
    ASSERT_NE(d, nullptr);
    const float full = level(d);

    // Before a mode is chosen a touch does nothing.
    down(kOnTheTable);
    // If the touch counted, half a second would take about 25 points off the level.
    seconds(0.5f);
    up(kOnTheTable);
    EXPECT_TRUE(takeAudio().empty());
    EXPECT_FLOAT_EQ(level(d), full);

    press(d->getDrinkItem());
    EXPECT_TRUE(d->getIsDrinking());
    EXPECT_TRUE(d->getDrinkItem()->isSelected());
    down(kOnTheTable);
    const unsigned sip = d->getDrinkSoundId();
    EXPECT_EQ(takeAudio(), std::vector<std::string>{"audio play drink.mp3 loop id=" + std::to_string(sip)});
    seconds(1);
    // 61 frames have run since the touch, one in down and 60 in seconds, which makes about 51
    // points; the tolerance covers the extra one.
    EXPECT_NEAR(level(d), full - 50, 2); // a point every 0.02 s
    up(kOnTheTable);
    EXPECT_EQ(takeAudio(), std::vector<std::string>{line("pause", sip)});
    const float paused = level(d);
    seconds(1);
    EXPECT_FLOAT_EQ(level(d), paused);

    down(kOnTheTable);
    EXPECT_EQ(takeAudio(), std::vector<std::string>{line("resume", sip)}); // not a second loop
    // The finger stays down past the last drop, so the sip loop gives way to the empty one within
    // this hold, without a new touch.
    seconds(5);
    EXPECT_TRUE(d->getIsDrinkFinished());
    EXPECT_EQ(d->getBeverageContainer()->getChildByTag(BeverageContainerSprite::kFirstIceCubeTag), nullptr);
    const unsigned empty = d->getEmptySoundId();
    EXPECT_EQ(takeAudio(), (std::vector<std::string>{line("stop", sip),
                                                     "audio play drink_empty.mp3 loop id=" + std::to_string(empty)}));
    up(kOnTheTable);
    down(kOnTheTable);
    up(kOnTheTable);
    EXPECT_EQ(takeAudio(),
              (std::vector<std::string>{line("pause", empty), line("resume", empty), line("pause", empty)}));
}

TEST_F(DisplayDrinkingTest, TwoFingersDrinkWithOneSoundUntilTheLastLifts) {
    UnionDisplayScene* d = cola();
    ASSERT_NE(d, nullptr);
    press(d->getDrinkItem());
    down(kOnTheTable, 0);
    down(Vec2(200, 120), 1);
    const unsigned sip = d->getDrinkSoundId();
    EXPECT_EQ(count(audio_, "audio play drink.mp3"), 1);
    up(kOnTheTable, 0); // the other finger still drinks
    // Measured with one finger still down: half a second is worth about 25 points, so a drop of
    // more than 20 shows that drinking went on at full speed.
    const float lifted = level(d);
    seconds(0.5f);
    EXPECT_LT(level(d), lifted - 20);
    EXPECT_EQ(count(audio_, "audio pause"), 0);
    up(Vec2(200, 120), 1);
    EXPECT_EQ(count(audio_, line("pause", sip)), 1);
    const float paused = level(d);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(level(d), paused);

    // Now the first finger down is the last to lift, the reverse of the round above.
    down(Vec2(200, 120), 1);
    down(kOnTheTable, 0);
    up(kOnTheTable, 0);
    up(Vec2(200, 120), 1);
    // Nothing has taken the log since launch, so the totals cover both rounds: one play, one
    // resume and two pauses.
    const std::vector<std::string> heard = takeAudio();
    EXPECT_EQ(count(heard, "audio play drink.mp3"), 1);
    EXPECT_EQ(count(heard, line("resume", sip)), 1);
    EXPECT_EQ(count(heard, line("pause", sip)), 2);
}

TEST_F(DisplayDrinkingTest, SwitchingToEatWithAFingerDownStillStopsTheDrinkWhenItLifts) {
    UnionDisplayScene* d = cola();
    ASSERT_NE(d, nullptr);
    press(d->getDrinkItem());
    down(kOnTheTable, 0);
    tap(centreOf(d->getEatItem()), 1);
    EXPECT_TRUE(d->getIsEating());
    EXPECT_FALSE(d->getIsDrinking());
    EXPECT_TRUE(d->getEatItem()->isSelected());
    EXPECT_FALSE(d->getDrinkItem()->isSelected());
    // This touch began in drink mode and ends in eat mode; its end must still pause the loop, or
    // the sound would go on with no finger down.
    up(kOnTheTable, 0);
    EXPECT_EQ(count(audio_, line("pause", d->getDrinkSoundId())), 1);
    const float paused = level(d);
    seconds(1);
    EXPECT_FLOAT_EQ(level(d), paused);

    press(d->getDrinkItem());
    EXPECT_TRUE(d->getDrinkItem()->isSelected());
    EXPECT_FALSE(d->getEatItem()->isSelected());
}

TEST_F(DisplayDrinkingTest, HotCoffeeSinksOverFourSecondsOfTouching) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->drinkKind = GameSharedService::kDrinkCoffee;
    shared->coffeeTemperature = 10005;
    UnionDisplayScene* d = launch();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->getBeverageContainer(), nullptr);
    Sprite* surface = d->getCoffeeSurface();
    ASSERT_NE(surface, nullptr);
    untilButtonsAreIn();
    takeAudio();
    const Vec2 top = surface->getPosition(), bottom(160, 0.193f * 480);

    press(d->getDrinkItem());
    down(kOnTheTable);
    seconds(2);
    up(kOnTheTable);
    // Two of the four seconds are over, so the scale is halfway from 1 to the final 0.48: (1 +
    // 0.48) / 2 = 0.74.
    EXPECT_NEAR(surface->getScale(), 0.74f, 0.01f);
    EXPECT_NEAR(surface->getPosition().y, (top.y + bottom.y) / 2, 0.5f);
    seconds(2); // nothing moves without a finger
    EXPECT_NEAR(surface->getScale(), 0.74f, 0.01f);
    EXPECT_FALSE(d->getIsDrinkFinished());

    down(kOnTheTable);
    // A tenth of a second more than is left, so the end is surely passed; the exact values below
    // show that the surface stops there and does not overshoot.
    seconds(2.1f);
    EXPECT_TRUE(d->getIsDrinkFinished());
    EXPECT_FLOAT_EQ(surface->getScale(), 0.48f);
    EXPECT_EQ(surface->getPosition(), bottom);
    up(kOnTheTable);
    const unsigned sip = d->getDrinkSoundId(), empty = d->getEmptySoundId();
    EXPECT_EQ(takeAudio(), (std::vector<std::string>{"audio play drink.mp3 loop id=" + std::to_string(sip),
                                                     line("pause", sip), line("resume", sip), line("stop", sip),
                                                     "audio play drink_empty.mp3 loop id=" + std::to_string(empty),
                                                     line("pause", empty)}));
}
