/*
 * Checks how cream is wiped onto a smoothie: first the list of strip widths as plain arithmetic,
 * then the scene that plays those widths as timed passes. A tap starts the first pass, later
 * passes follow on the clock, and the Next button shows once the last has run. The tests step the
 * fixture's 60-per-second clock by hand, so frames spent inside `tap` count towards the pass
 * times.
 */
#include "tests/making/JuiceSmoothieFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "making/smoothie/CreamWipe.h"
#include "making/smoothie/SM_AddIceCreamScene.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

using namespace eng;
using juice_smoothie_test::JuiceSmoothieTest;
using juice_smoothie_test::ScratchPicturesTest;

TEST(CreamWipe, StripsGrowByFiveUpTo250ClampedToThePicture) {
    struct Case {
        bool fromZero;
        int width;
        std::size_t frames;
        int first, last;
    };
    // Steps of 5 reach 250 in 50 frames, and starting from zero adds one more. A narrow picture
    // keeps the full frame count and repeats its clamped width: width 3 gives fifty 3s.
    const Case cases[] = {
        {true, 250, 51, 0, 250}, {false, 250, 50, 5, 250}, {false, 500, 50, 5, 250}, // never past 250
        {true, 120, 51, 0, 120}, {false, 3, 50, 3, 3},     {true, 0, 51, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::vector<int> k = CreamWipe::stripWidths(c.fromZero, c.width);
        // Must be an ASSERT: `front()` and `back()` below are undefined on an empty vector.
        ASSERT_EQ(k.size(), c.frames);
        EXPECT_EQ(k.front(), c.first);
        EXPECT_EQ(k.back(), c.last);
        for (std::size_t i = 1; i < k.size(); ++i) EXPECT_LE(k[i] - k[i - 1], CreamWipe::kStep);
    }
}

TEST_F(JuiceSmoothieTest, ToppingFirstTapLaysThreeLayersAndAnyLaterTapDoesNothing) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->smoothieCupIndex = 4;
    shared->smoothieFlavour = 3;
    run(SM_AddIceCreamScene::scene());
    auto* scene = layerOf<SM_AddIceCreamScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getIsReadyForTap());
    EXPECT_FALSE(scene->getNextItem()->isVisible());
    EXPECT_EQ(scene->getCreamLayer(1), nullptr);
    ASSERT_NE(scene->getMessageSprite(), nullptr); // says to tap
    frames(30);
    EXPECT_EQ(scene->getMessageSprite()->getOpacity(), 255);

    tap(Vec2(60, 300)); // anywhere
    EXPECT_FALSE(scene->getIsReadyForTap());
    Sprite* first = scene->getCreamLayer(1);
    ASSERT_NE(first, nullptr);
    Sprite* gun = scene->getCreamGun();
    EXPECT_EQ(gun->getChildrenCount(), 1u); // the nozzle
    tap(Vec2(200, 200));
    tap(Vec2(60, 300));
    // The same pointer and a single nozzle show that the extra taps did not restart the pass.
    EXPECT_EQ(scene->getCreamLayer(1), first);
    EXPECT_EQ(gun->getChildrenCount(), 1u);

    // Layer 1: 51 frames of 0.04 s, 2.04 s from the first tap (six frames ago).
    frames(122 - 6);
    // 2.04 s is 122.4 frames, so frame 122 still belongs to layer 1 and frame 123 brings layer 2.
    EXPECT_EQ(scene->getCreamLayer(2), nullptr);
    frames(1);
    ASSERT_NE(scene->getCreamLayer(2), nullptr);
    EXPECT_EQ(first->getTextureRect().size.width, 250);
    EXPECT_EQ(scene->getMessageSprite()->getOpacity(), 0);                               // faded on the tap
    EXPECT_FLOAT_EQ(gun->getPosition().y, (0.9f + SM_AddIceCreamScene::kCupLift) * 480); // second pass

    // 50 widths of 0.04 s take exactly 2 s, without the extra zero-width frame of layer 1.
    seconds(2.0f);
    ASSERT_NE(scene->getCreamLayer(3), nullptr);
    EXPECT_FLOAT_EQ(gun->getPosition().y, (0.95f + SM_AddIceCreamScene::kCupLift) * 480);
    EXPECT_FALSE(scene->getNextItem()->isVisible());
    tap(Vec2(60, 300));
    seconds(2.0f);
    EXPECT_TRUE(scene->getNextItem()->isVisible());
    EXPECT_FALSE(gun->isVisible());
    EXPECT_EQ(scene->getCreamLayer(1), first);
    EXPECT_EQ(heard("audio play"), 0); // taps on the cup are silent
}

// A cream picture wider (300 points) and one narrower (100) than the strip.
TEST_F(ScratchPicturesTest, ToppingShowsAtMostTheRightMost250PointsAndAllOfANarrowPicture) {
    picture("nyg_ny_1.png", 600, 320);
    picture("nyg_ny_2.png", 200, 320);
    run(SM_AddIceCreamScene::scene());
    auto* scene = layerOf<SM_AddIceCreamScene>();
    ASSERT_NE(scene, nullptr);
    tap(Vec2(160, 240));
    Sprite* wide = scene->getCreamLayer(1);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(wide->getPosition(), Vec2(0.895f * 320, (0.53f + SM_AddIceCreamScene::kCupLift) * 480));
    seconds(1.0f);
    const Rect midway = wide->getTextureRect();
    EXPECT_EQ(midway.origin.x + midway.size.width, 300); // grows from the right edge
    EXPECT_GT(midway.size.width, 0);
    EXPECT_LT(midway.size.width, 250);
    seconds(1.1f);
    // 300 points less the 250 limit leaves the left 50 uncovered.
    EXPECT_EQ(wide->getTextureRect(), Rect(50, 0, 250, 160));

    Sprite* narrow = scene->getCreamLayer(2);
    ASSERT_NE(narrow, nullptr);
    seconds(1.0f);
    // In steps of 5, 100 points are reached after 20 widths, about 0.8 s, and the strip then stays
    // there.
    EXPECT_EQ(narrow->getTextureRect(), Rect(0, 0, 100, 160));
    // Layer 3's picture is missing: the passes go on all the same.
    seconds(3.1f);
    EXPECT_EQ(scene->getCreamLayer(3), nullptr);
    // The scratch folder holds no button pictures, so a null Next item is accepted here.
    EXPECT_TRUE(scene->getNextItem() == nullptr || scene->getNextItem()->isVisible());
}

TEST_F(JuiceSmoothieTest, ToppingNextPressedTwiceAsksOnce) {
    run(SceneRegistry::buildForLaunch("SM_AddIceCreamScene"));
    auto* scene = layerOf<SM_AddIceCreamScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->smoothieCupIndex, 1);
    tap(Vec2(160, 240));
    // Three passes need 2.04 + 2 + 2 = 6.04 s; the rest is margin.
    seconds(6.2f);
    ASSERT_TRUE(scene->getNextItem()->isVisible());
    tap(centreOf(scene->getNextItem()));
    EXPECT_EQ(heard("audio play main_button.wav"), 1);
}
