/*
 * Drives the cola scene from picking a drink, through tilting its bottles empty, to handing the
 * filled glass to the ice scene. Cells go straight to the scene's menu callback, and pourByTilt
 * then feeds accelerometer samples until the next button shows. The outcome is read from the
 * glass's sprites and from the fixture's banner field, which changes through the stub shell.
 */
#include "tests/making/MakingFixture.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "making/cola/CA_BeverageSelectScene.h"
#include "making/ice/CA_MixIceCubeScene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/pour/KWPourOutAccelerateSprite.h"

using namespace eng;
using making_test::MakingTest;

namespace {

// The glass index is set before scene() is called, so that the scene is built with it. One frame
// is run before the children are searched. The result is null if no child is of this class, so
// callers assert on it.
CA_BeverageSelectScene* pouringScene(int glass) {
    GameSharedService::getGameInstance()->colaGlassIndex = glass;
    Director::instance().runWithScene(CA_BeverageSelectScene::scene());
    Director::instance().tick(1.0f / 60);
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<CA_BeverageSelectScene*>(n)) return layer;
    return nullptr;
}

// Holds the device tipped (a sample a frame, as a phone sends them) until
// the next button shows; false if any bottle was still there by then.
bool pourByTilt(CA_BeverageSelectScene* layer, int maxFrames = 60 * 20) {
    // The button is looked at before each sample, so a scene that has finished gets no more of
    // them. The limit of 60 * 20 frames is 20 s on the fixed clock: a pour that never ends fails
    // the test instead of hanging it.
    for (int i = 0; i < maxFrames && !layer->getNextItem()->isVisible(); ++i) {
        Accelerometer::instance().deliver({-0.5, -0.8, 0, 0});
        Director::instance().tick(1.0f / 60);
    }
    // Running out of frames gives false as well, since the button is still hidden then.
    return layer->getNextItem()->isVisible() && !layer->getFirstBottle() && !layer->getSecondBottle();
}

} // namespace

TEST_F(MakingTest, EachDrinkPoursItsBottlesIntoTheGlassAndTheNextButtonWaitsForTheLastToLeave) {
    // position is the cell picked in the drink list; first and second are the bottle numbers
    // expected for it, with 0 for no second bottle.
    struct Case {
        int glass, position, first, second;
        float emptyLevel;
        const char* mask;
    };
    const Case cases[] = {
        {1, 1, 1, 0, -95, "bz_mask_mask_1.png"},
        {5, 5, 1, 2, -30, "bz_mask_mask_2.png"},
        {6, 4, 4, 0, -30, "bz_mask_mask_2.png"},
        {12, 10, 4, 3, -95, "bz_mask_mask_4.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "glass " << c.glass << ", drink " << c.position);
        CA_BeverageSelectScene* layer = pouringScene(c.glass);
        ASSERT_NE(layer, nullptr);
        BeverageContainerSprite* glass = layer->getBeverageContainer();
        ASSERT_NE(glass, nullptr);
        // Only the item's tag tells the scene which drink was picked: the last case hands in
        // kCellTagBase + 10 and expects bottles 4 and 3.
        layer->selectCellInScrollItemMenuCallFunc(cell(CA_BeverageSelectScene::kCellTagBase + c.position));
        // Kept to compare with after the second pick. Do not use it after the pour, when the
        // bottle has left the scene and the pointer may dangle.
        KWPourOutAccelerateSprite* first = layer->getFirstBottle();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getTag(), CA_BeverageSelectScene::kBottleTagBase + c.first);
        ASSERT_EQ(layer->getSecondBottle() != nullptr, c.second != 0);
        if (c.second) {
            EXPECT_EQ(layer->getSecondBottle()->getTag(), CA_BeverageSelectScene::kBottleTagBase + c.second);
        }
        EXPECT_EQ(glass->hasSecondBeverage, c.second != 0);
        // One drink a visit: a second pick changes nothing.
        layer->selectCellInScrollItemMenuCallFunc(cell(CA_BeverageSelectScene::kCellTagBase + 2));
        EXPECT_EQ(layer->getFirstBottle(), first);
        EXPECT_EQ(first->getTag(), CA_BeverageSelectScene::kBottleTagBase + c.first);

        // Tipped while it slides in: nothing happens, then or later.
        tilt(-0.5);
        // Only one sample was sent, so if the scene had stored the early tilt, a stream or a
        // changed rotation would show within this second.
        seconds(1);
        EXPECT_EQ(layer->getPourStream(), nullptr);
        EXPECT_FLOAT_EQ(first->getRotation(), -30);
        EXPECT_FALSE(layer->getNextItem()->isVisible());

        ASSERT_TRUE(pourByTilt(layer));
        EXPECT_EQ(layer->getPourStream(), nullptr);
        EXPECT_EQ(glass->getStencilSprite()->shownImageName(), c.mask);
        EXPECT_FLOAT_EQ(layer->getBeverageStartY(), c.emptyLevel);
        Sprite* liquid = glass->getFirstBeverageSprite();
        ASSERT_NE(liquid, nullptr);
        // The liquid's picture carries the number of its bottle: bottle 4 gives bz_yl_yl4.png.
        EXPECT_EQ(liquid->shownImageName(), "bz_yl_yl" + std::to_string(c.first) + ".png");
        // The liquid rose from its empty level to 0.35 of the glass.
        EXPECT_NEAR(liquid->getPosition().y, 0.35f * glass->getContentSize().height, 1.0f);
        Sprite* blend = glass->getSecondBeverageSprite();
        if (c.second) {
            ASSERT_NE(blend, nullptr);
            EXPECT_EQ(blend->shownImageName(), "bz_yl_yl" + std::to_string(c.second) + ".png");
            // Two liquids are drawn over each other at half opacity, 255 / 2 cut to 127, so that
            // both can be seen; a single one stays opaque.
            EXPECT_EQ(liquid->getOpacity(), 127);
            EXPECT_EQ(blend->getOpacity(), 127);
        } else {
            EXPECT_EQ(blend, nullptr);
            EXPECT_EQ(liquid->getOpacity(), 255);
        }
        // Bubbling: each of the 35 leaves a successor before it fades.
        EXPECT_GE(liquid->getChildrenCount(), static_cast<std::size_t>(BeverageContainerSprite::kBubbleCount));

        // TearDown runs once, after the last case, so each case ends its own scene and drains the
        // pool before the next scene is built.
        Director::instance().end();
        AutoreleasePool::instance().drain();
    }
}

TEST_F(MakingTest, TheBannerStaysHiddenHoweverTheDrinkListCloses) {
    CA_BeverageSelectScene* layer = pouringScene(3);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(banner, 0);
    layer->selectBeverageMenuItemCallFunc(nullptr);
    frames(1);
    RVScrollView::removePopScrollView(); // the grid's close button
    // Removing the list turns the banner on at once, and it is taken back within the next frame.
    // The half second after that catches a request to show it that comes late.
    EXPECT_EQ(banner, 1);
    frames(1);
    EXPECT_EQ(banner, 0);
    seconds(0.5f);
    EXPECT_EQ(banner, 0);

    layer->selectBeverageMenuItemCallFunc(nullptr);
    frames(1);
    layer->selectCellInScrollItemMenuCallFunc(cell(CA_BeverageSelectScene::kCellTagBase + 2));
    // Checked before a frame has run: closing the list by picking a drink must leave the banner
    // hidden at once, unlike the close button above.
    EXPECT_EQ(banner, 0);
    seconds(0.5f);
    EXPECT_EQ(banner, 0);
}

TEST_F(MakingTest, NextPressedTwiceHandsTheGlassToOneIceSceneWhichKeepsItsLiquid) {
    CA_BeverageSelectScene* layer = pouringScene(2);
    ASSERT_NE(layer, nullptr);
    layer->selectCellInScrollItemMenuCallFunc(cell(CA_BeverageSelectScene::kCellTagBase + 3));
    seconds(0.4f);
    ASSERT_TRUE(pourByTilt(layer));
    BeverageContainerSprite* glass = layer->getBeverageContainer();
    // Read before the swap, as the level the ice scene must still show after taking the glass.
    const float level = glass->getFirstBeverageSprite()->getPosition().y;

    // Both calls come within one frame, before the director can change scenes, so the second one
    // reaches the same layer and has to be ignored there.
    layer->swapToNextScene(nullptr);
    layer->swapToNextScene(nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->drinkImage, glass);
    // The pouring scene is on its way out: the glass no longer reports to it.
    EXPECT_EQ(glass->getDelegate(), nullptr);
    seconds(1);

    auto* ice = mainLayer<CA_MixIceCubeScene>();
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->getBeverageContainer(), glass);
    ASSERT_NE(glass->getParent(), nullptr);
    // The glass hangs in a layer and the layer in the scene, so its grandparent shows which scene
    // holds it: now the running one, not the pouring scene.
    EXPECT_EQ(glass->getParent()->getParent(), stage());
    EXPECT_FLOAT_EQ(glass->getFirstBeverageSprite()->getPosition().y, level);
    EXPECT_GE(glass->getFirstBeverageSprite()->getChildrenCount(),
              static_cast<std::size_t>(BeverageContainerSprite::kBubbleCount)); // bubbling again
}
