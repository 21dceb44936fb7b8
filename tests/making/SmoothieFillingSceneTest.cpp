/*
 * Tests the scene that pours a smoothie into the chosen cup: the rise of the liquid, the push
 * button that works once, the hand-over to the topping scene and the pictures for each flavour.
 * Cup and flavour come from GameSharedService, so the tests set them before they build the scene,
 * or go through buildForLaunch. The push button starts the stream, the looping sound and the rise;
 * the step that completes the fill shows the next button and stops the sound. The height test
 * counts steps by updating the scheduler directly, while the button and hand-over tests wait in
 * seconds.
 */
#include "tests/making/JuiceSmoothieFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "making/smoothie/SM_AddIceCreamScene.h"
#include "making/smoothie/SM_FillingSmoothiesScene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

#include <cmath>

using namespace eng;
using juice_smoothie_test::JuiceSmoothieTest;
using juice_smoothie_test::ScratchPicturesTest;

namespace {
// Each update passes exactly one step's length, so n updates make n steps of one point each,
// whatever the frame rate.
void liquidSteps(int n) {
    for (int i = 0; i < n; ++i) Scheduler::instance().update(BeverageContainerSprite::kStepSeconds);
}
} // namespace

// A cup 240 points tall and a smoothie only 100: the fill height is the
// cup's 0.56 (134.4), so the liquid rises 174.4 points and stops on step 175.
TEST_F(ScratchPicturesTest, FillingHeightComesFromTheCupAndStopsOnTheStepPastIt) {
    // Sizes are in pixels, two to a point: 480 make the cup 240 points tall and 200 make the
    // smoothie 100.
    picture("bz_bz_bl_2.png", 300, 480);
    picture("bz_mask_1.png", 300, 480);
    picture("bz_bs_sm_3.png", 300, 200);
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->smoothieCupIndex = 2;
    // Flavours count from 0 but their pictures from 1, so flavour 2 needs bz_bs_sm_3.png. The cup
    // index is used in the picture's name as it is.
    shared->smoothieFlavour = 2;
    run(SM_FillingSmoothiesScene::scene());
    auto* scene = layerOf<SM_FillingSmoothiesScene>();
    ASSERT_NE(scene, nullptr);
    BeverageContainerSprite* cup = scene->getBeverageContainer();
    ASSERT_NE(cup->getFirstBeverageSprite(), nullptr);
    EXPECT_FLOAT_EQ(cup->getContentSize().height, 100); // the smoothie's, after setBeverage
    // The fill height has to be taken from the cup before setBeverage changes the content size;
    // taken afterwards it would be 0.56 * 100 = 56.
    EXPECT_FLOAT_EQ(cup->fillHeight, 0.56f * 240);
    // The distance to rise is the fill height plus this value: 134.4 + 40 = 174.4.
    EXPECT_FLOAT_EQ(cup->getStartPositionY(), 40);

    scene->pushButtonClick(scene->getPushItem());
    // After 174 steps 0.4 of a point is still to go, so the fill is not over yet.
    liquidSteps(174);
    EXPECT_FALSE(scene->getNextItem()->isVisible());
    EXPECT_FLOAT_EQ(cup->getFirstBeverageSprite()->getPosition().y, 40 + 174);
    liquidSteps(1);
    EXPECT_TRUE(scene->getNextItem()->isVisible());
    EXPECT_TRUE(stopped(idOf("juicing.mp3")));
    EXPECT_EQ(heard("audio stopall"), 1);
}

TEST_F(JuiceSmoothieTest, FillingButtonPoursOnceAndFullStopsEverySound) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->smoothieCupIndex = 7;
    shared->smoothieFlavour = 1;
    run(SM_FillingSmoothiesScene::scene());
    auto* scene = layerOf<SM_FillingSmoothiesScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getCupSprite()->shownImageName(), "bz_bz_bl_7.png");
    EXPECT_EQ(scene->getBeverageContainer()->getFirstBeverageSprite()->shownImageName(), "bz_bs_sm_2.png");
    EXPECT_FALSE(scene->getNextItem()->isVisible());

    tap(centreOf(scene->getPushItem()));
    EXPECT_EQ(heard("audio play main_button.wav"), 1);
    EXPECT_EQ(heard("audio play juicing.mp3 loop"), 1);
    EXPECT_FALSE(scene->getPushItem()->isEnabled());
    EXPECT_EQ(static_cast<Sprite*>(scene->getPushItem()->getNormalImage())->shownImageName(), "bsj_bsj_3.png");
    ASSERT_NE(scene->getStream(), nullptr);
    EXPECT_EQ(scene->getStream()->shownImageName(), "bsj_mc_2.png"); // the animation's first frame
    // The tap meets a disabled button, while the direct call goes past the button to the callback.
    // Neither may start a second pour, so the scene cannot rely on the disabled state alone.
    tap(centreOf(scene->getPushItem()));
    scene->pushButtonClick(nullptr);
    EXPECT_EQ(heard("audio play juicing.mp3"), 1);

    // One point a step, so the distance rounded up is the number of steps: 174.4 points would take
    // 175 steps of 0.02 s, or 3.5 s. The extra 0.1 s is slack.
    const int steps = static_cast<int>(std::ceil(scene->getBeverageContainer()->fillDistance()));
    seconds(steps * 0.02f + 0.1f);
    EXPECT_TRUE(scene->getNextItem()->isVisible());
    EXPECT_TRUE(stopped(idOf("juicing.mp3")));
    EXPECT_EQ(heard("audio stopall"), 1);
    EXPECT_FALSE(scene->getStream()->isVisible());
    // Hiding the stream says nothing about its animation, so the end of its actions is checked
    // separately.
    EXPECT_EQ(scene->getStream()->numberOfRunningActions(), 0u);
}

TEST_F(JuiceSmoothieTest, FillingNextPressedTwiceBuildsOneToppingSceneThatTakesTheCup) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    // No cup is chosen here; the check below shows that buildForLaunch leaves the cup index at 1.
    run(SceneRegistry::buildForLaunch("SM_FillingSmoothiesScene"));
    auto* scene = layerOf<SM_FillingSmoothiesScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(shared->smoothieCupIndex, 1);
    scene->pushButtonClick(nullptr);
    seconds(5);
    ASSERT_TRUE(scene->getNextItem()->isVisible());
    BeverageContainerSprite* cup = scene->getBeverageContainer();

    // Counted before the tap, so that the check below measures this press alone, whatever was
    // played earlier.
    const int clicks = heard("audio play main_button.wav");
    tap(centreOf(scene->getNextItem()));
    scene->OnNextMenuClick(nullptr);
    EXPECT_EQ(heard("audio play main_button.wav"), clicks + 1);
    EXPECT_EQ(shared->smoothieDrinkImage, cup);
    seconds(0.6f);
    auto* topping = layerOf<SM_AddIceCreamScene>();
    ASSERT_NE(topping, nullptr);
    EXPECT_EQ(shared->smoothieDrinkImage, cup);
    EXPECT_EQ(cup->getParent()->getParent(), Director::instance().getRunningScene()); // now the topping's
    EXPECT_FALSE(cup->isVisible());
}

TEST_F(JuiceSmoothieTest, FillingFlavoursOutsideTheFourTakeTheLastPictures) {
    struct Case {
        int flavour;
        const char* smoothie;
        const char* stream;
    };
    // 7 lies above the range and -1 below it. Both take the pictures of flavour 3, so a stray
    // index never asks for bz_bs_sm_8.png or bz_bs_sm_0.png.
    const Case cases[] = {{0, "bz_bs_sm_1.png", "bsj_cm_1.png"},
                          {2, "bz_bs_sm_3.png", "bsj_xc_1.png"},
                          {3, "bz_bs_sm_4.png", "bsj_qkl_1.png"},
                          {7, "bz_bs_sm_4.png", "bsj_qkl_1.png"},
                          {-1, "bz_bs_sm_4.png", "bsj_qkl_1.png"}};
    GameSharedService* shared = GameSharedService::getGameInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flavour);
        shared->smoothieCupIndex = 1;
        shared->smoothieFlavour = c.flavour;
        run(SM_FillingSmoothiesScene::scene());
        auto* scene = layerOf<SM_FillingSmoothiesScene>();
        EXPECT_EQ(scene->getBeverageContainer()->getFirstBeverageSprite()->shownImageName(), c.smoothie);
        scene->pushButtonClick(nullptr);
        ASSERT_NE(scene->getStream(), nullptr);
        EXPECT_EQ(scene->getStream()->shownImageName(), c.stream);
        // Ends this case's scene, so that the next one starts without a running scene.
        Director::instance().end();
    }
}
