// The ice-pop decoration scene: the pop of its mould on its stick, the
// jams of the mould's shape, decorations in the one ornament layer, and
// the flattened pop handed to the eating display with its stick.
#include "tests/decoration/FoodDecorationFixture.h"

#include "decoration/icepop/IM_OrnamentIceScene.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/layout/RVBgLayer.h"

using namespace eng;
using decoration_test::FoodDecorationTest;
using decoration_test::Rgba;

namespace {

// Puts the scene straight into the director instead of going through run(), and looks for the
// layer among the running scene's direct children. Gives null when it is not there.
IM_OrnamentIceScene* openIcePop(int mould, int stick) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Both indices have to be set before scene() is called, since mould and stick are read from
    // the shared game when the scene is made.
    shared->iceMouldIndex = mould;
    shared->iceStickIndex = stick;
    Director::instance().runWithScene(IM_OrnamentIceScene::scene());
    Director::instance().tick(1.0f / 60.0f);
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<IM_OrnamentIceScene*>(n)) return layer;
    return nullptr;
}

// Half of the 320 width and 0.4 of the 480 height. The pop and its jam are centred here, and new
// sweets and sprinkles start here.
const Vec2 kPopAt(160, 192);

} // namespace

TEST_F(FoodDecorationTest, EachMouldHasItsPopAndItsSixJams) {
    struct MouldCase {
        int mould, stick;
        const char* pop;
        const char* firstJam;
        const char* sixthJam;
        const char* stickPicture;
    };
    // The jam pictures are numbered through, six to a mould: jam j of mould m is (m - 1) * 6 + j,
    // so mould 4 has 19 to 24. A stick index is the picture's own number, with 0 falling back to
    // the first.
    const MouldCase cases[] = {
        {1, 7, "ice_maker_zl_ice_ice_1.png", "ice_maker_zl_jzt_jzt_1.png", "ice_maker_zl_jzt_jzt_6.png",
         "ice_maker_zl_gzt_gzt_7.png"},
        {2, 30, "ice_maker_zl_ice_ice_2.png", "ice_maker_zl_jzt_jzt_7.png", "ice_maker_zl_jzt_jzt_12.png",
         "ice_maker_zl_gzt_gzt_30.png"},
        {4, 0, "ice_maker_zl_ice_ice_4.png", "ice_maker_zl_jzt_jzt_19.png", "ice_maker_zl_jzt_jzt_24.png",
         "ice_maker_zl_gzt_gzt_1.png"},
        // Never chosen: the first mould.
        {0, 1, "ice_maker_zl_ice_ice_1.png", "ice_maker_zl_jzt_jzt_1.png", "ice_maker_zl_jzt_jzt_6.png",
         "ice_maker_zl_gzt_gzt_1.png"},
    };
    for (const MouldCase& c : cases) {
        SCOPED_TRACE(c.pop);
        IM_OrnamentIceScene* layer = openIcePop(c.mould, c.stick);
        ASSERT_NE(layer, nullptr);
        Sprite* stick = layer->getPopStick();
        ASSERT_NE(stick, nullptr);
        EXPECT_EQ(stick->shownImageName(), c.stickPicture);
        EXPECT_EQ(stick->getParent(), layer->getMainLayer());
        EXPECT_EQ(stick->getZOrder(), 0);
        // The anchor at the middle of the lower edge together with y = 0 stands the stick on the
        // bottom of the layer.
        EXPECT_EQ(stick->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(stick->getPosition(), Vec2(160, 0));
        if (hasPixels()) {
            // The expected colour is read from the pop's picture drawn alone at the same place, so
            // no colour is written into the test.
            EXPECT_TRUE(pixelAt(layer->getJam().top(), kPopAt).near(pictureAt(c.pop, kPopAt, kPopAt)));
        }

        // The list shows the six jams of every shape; the pick is the shape's own.
        pressTool(layer, 1);
        auto cells = choice_test::cellsOf(choice_test::viewOf(openList()));
        ASSERT_EQ(cells.size(), 6u);
        EXPECT_EQ(pictureOf(cells.back()->getChildren().back()), "ice_maker_sl_jzt_jzt_6.png");
        // Tags count by 10000 here: 20001 is the first jam of tool 1. The same cell gives picture
        // 1 with mould 1 and picture 7 with mould 2.
        pick(20001);
        EXPECT_EQ(layer->getJam().jamFile, c.firstJam);
        ASSERT_NE(layer->getJamSprite(), nullptr);
        EXPECT_EQ(layer->getJamSprite()->shownImageName(), c.firstJam);
        EXPECT_EQ(layer->getJamSprite()->getPosition(), kPopAt);
        // The jam lies under the top picture, which covers it until a rub lets it through.
        EXPECT_EQ(layer->getJamSprite()->getZOrder(), -100);
        EXPECT_EQ(layer->getJamSprite()->getTag(), JamOrnamentSceneBase::kJamSpriteTag);
        choose(1, 20006);
        EXPECT_EQ(layer->getJam().jamFile, c.sixthJam);
        EXPECT_EQ(layer->getFoodLayer()->getChildrenCount(), 2u); // the new jam replaced the old

        // Undo puts the plain pop under an empty top picture.
        layer->unDoToClearRenderTexture(nullptr);
        // Unlike the ice cream, which keeps its last jam's name, the pop takes the place of the
        // jam here. That is why the top picture can be left empty and the pop still shows.
        EXPECT_EQ(layer->getJam().jamFile, c.pop);
        EXPECT_EQ(layer->getJamSprite()->shownImageName(), c.pop);
        if (hasPixels()) {
            EXPECT_EQ(pixelAt(layer->getJam().top(), kPopAt).alpha(), 0);
        }
        // Ends this round's scene so that the next mould starts with a director that runs nothing.
        Director::instance().end();
    }
    EXPECT_EQ(IM_OrnamentIceScene::changePopStickFileName(0), "ice_maker_zl_gzt_gzt_1.png");
    EXPECT_EQ(IM_OrnamentIceScene::changePopStickFileName(12), "ice_maker_zl_gzt_gzt_12.png");
}

TEST_F(FoodDecorationTest, EveryIcePopToolShowsUndoAndDecorationsShareOneLayer) {
    run(SceneRegistry::buildForLaunch("IM_OrnamentIceScene"));
    auto* layer = dynamic_cast<IM_OrnamentIceScene*>(food());
    ASSERT_NE(layer, nullptr);
    // No background of the scene's own: background 1 in the drink's layer.
    for (Node* n : stage()->getChildren()) EXPECT_EQ(dynamic_cast<RVBgLayer*>(n), nullptr);
    ASSERT_NE(layer->getBackgroundLayer(), nullptr);
    EXPECT_EQ(layer->getBackgroundLayer()->getParent(), layer->getMainLayer());
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_1.png");
    EXPECT_EQ(layer->getFoodLayer()->getZOrder(), 2);
    // One slot means that sweets and sprinkles are stamped into the same target.
    ASSERT_EQ(layer->getOrnamentSlots().size(), 1u);
    Layer* ornaments = layer->getOrnamentLayer();
    EXPECT_EQ(ornaments->getParent(), layer->getMainLayer());
    EXPECT_EQ(ornaments->getZOrder(), 3);
    EXPECT_EQ(ornaments->getChildByTag(OrnamentSceneBase::kRenderTextureTag), nullptr) << "bare until a stamp";

    for (int tool = 0; tool < 4; ++tool) {
        SCOPED_TRACE(tool);
        // The press of the previous round left the undo button showing. It is hidden first, so
        // that its return can be put down to this tool.
        layer->unDoToClearRenderTexture(nullptr);
        ASSERT_FALSE(layer->getUndoMenu()->isVisible());
        pressTool(layer, tool);
        EXPECT_TRUE(layer->getUndoMenu()->isVisible()) << "before any pick";
        RVScrollView::removePopScrollView();
        seconds(0.4f);
    }
    // Sweets and sprinkles both start on the pop, in the one layer.
    for (int cell : {30004, 40050}) {
        // 30004 / 10000 - 1 = 2 opens the sweets, 40050 / 10000 - 1 = 3 the sprinkles. The second
        // choice stamps the sweet, so the pending decoration read next is the new one.
        choose(cell / 10000 - 1, cell);
        KWTouchableSprite* pending = layer->getPendingOrnament();
        ASSERT_NE(pending, nullptr);
        EXPECT_EQ(pending->getParent(), ornaments);
        EXPECT_EQ(pending->getPosition(), kPopAt);
    }
    EXPECT_EQ(layer->getPendingOrnament()->shownImageName(), "zl_zsp_zsp_50.png");
    // Backgrounds are tool 0 in this scene, so 10004 is background 4.
    choose(0, 10004);
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_4.png");
    layer->unDoToClearRenderTexture(nullptr);
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_1.png");
}

TEST_F(FoodDecorationTest, NextHandsTheFlattenedPopItsStickAndItsBackground) {
    REQUIRE_PIXELS();
    CapturedNext display("IM_DisplayScene");
    run(SceneRegistry::buildForLaunch("IM_OrnamentIceScene"));
    auto* layer = dynamic_cast<IM_OrnamentIceScene*>(food());
    ASSERT_NE(layer, nullptr);
    // Both points are 68 above the pop's middle, away from where the sweet is stamped, so the
    // stamp does not hide the jam or the plain ice.
    const Vec2 rubbed(120, 260), unrubbed(190, 260);
    const Rgba plain = shownAt(layer->getFoodLayer(), unrubbed);
    choose(1, 20002);
    rub(rubbed - Vec2(6, 0), rubbed + Vec2(6, 0), 4);
    // The food layer holds the pop and its jam without the decorations, and the reading is taken
    // before the sweet is chosen.
    const Rgba jam = shownAt(layer->getFoodLayer(), rubbed);
    choose(2, 30003);
    choose(0, 10002); // the sweet stamped where it started
    // The target is read alone and must be opaque here, so the flattened picture has to show this
    // very colour at the pop's middle.
    const Rgba stamp = pixelAt(layer->getOrnamentSlots()[0].target, kPopAt);
    ASSERT_EQ(stamp.alpha(), 255);

    layer->swapToNextScene(layer->getNextItem());
    layer->swapToNextScene(layer->getNextItem()); // a second press builds nothing
    EXPECT_EQ(display.builds, 1);
    EXPECT_EQ(display.background.get(), layer->getBackgroundLayer());
    // The stick goes over as the scene's own node, apart from the picture, just as the background
    // does.
    EXPECT_EQ(display.stick.get(), layer->getPopStick());
    auto* picture = dynamic_cast<RenderTexture*>(display.food.get());
    ASSERT_NE(picture, nullptr);
    // The picture hangs on no node, so the next scene can add it where it likes.
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(320, 480));
    EXPECT_EQ(picture->getPosition(), Vec2(160, 240));
    EXPECT_TRUE(pixelAt(picture, rubbed).near(jam)) << pixelAt(picture, rubbed);
    EXPECT_TRUE(pixelAt(picture, unrubbed).near(plain)) << pixelAt(picture, unrubbed);
    EXPECT_TRUE(pixelAt(picture, kPopAt).near(stamp)) << pixelAt(picture, kPopAt);
    // Neither the stick nor the background is in it.
    EXPECT_EQ(pixelAt(picture, Vec2(160, 30)).alpha(), 0);
    EXPECT_EQ(pixelAt(picture, Vec2(20, 440)).alpha(), 0);
    seconds(0.6f);
}

TEST_F(FoodDecorationTest, AJamChosenButNeverRubbedLeavesThePopPlainForTheDisplay) {
    REQUIRE_PIXELS();
    CapturedNext display("IM_DisplayScene");
    run(SceneRegistry::buildForLaunch("IM_OrnamentIceScene"));
    auto* layer = dynamic_cast<IM_OrnamentIceScene*>(food());
    ASSERT_NE(layer, nullptr);
    // No mould was chosen, so the first one is used. The point is 58 above the pop's middle, and
    // the tap below lands on it.
    const Rgba plain = pictureAt("ice_maker_zl_ice_ice_1.png", kPopAt, Vec2(160, 250));
    choose(1, 20001);
    // A tap has no stroke to it, so the jam stays covered although it has been chosen.
    tap(Vec2(160, 250));
    layer->swapToNextScene(layer->getNextItem());
    ASSERT_NE(display.food.get(), nullptr);
    EXPECT_TRUE(pixelAt(static_cast<RenderTexture*>(display.food.get()), Vec2(160, 250)).near(plain));
    // Lets the scene change run on while the captured nodes are still held.
    seconds(0.6f);
}
