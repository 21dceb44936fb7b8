// The smoothie decoration scene: the cup it pours itself, the cream top in
// its food layer, and next flattening the cream with its jams and the
// lower decorations into one picture of the lower layer for the straws.
#include "tests/decoration/FoodDecorationFixture.h"

#include "choice/straw/StrawSelectSceneBase.h"
#include "decoration/smoothie/SM_OrnamentSmoothiesScene.h"
#include "presentation/display/UnionDisplayScene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/layout/RVBgLayer.h"

#include <algorithm>

using namespace eng;
using decoration_test::FoodDecorationTest;
using decoration_test::Rgba;

namespace {

std::vector<Node*> childrenOf(const Node* n) { return {n->getChildren().begin(), n->getChildren().end()}; }

// Looks only among the running scene's direct children and gives null while another kind of scene
// runs, so callers let the scene change finish and assert the result before using it.
StrawSelectSceneBase* strawLayer() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<StrawSelectSceneBase*>(n)) return layer;
    return nullptr;
}

} // namespace

TEST_F(FoodDecorationTest, TheSmoothieStandsInItsCupUnderItsCreamTop) {
    struct CupCase {
        int cupIndex, flavour;
        const char* front;
    };
    // A cup never picked is the first one.
    for (const CupCase& c : {CupCase{3, 2, "bz_bz_bl_3.png"}, CupCase{0, 0, "bz_bz_bl_1.png"}}) {
        SCOPED_TRACE(c.front);
        GameSharedService* shared = GameSharedService::getGameInstance();
        // Both choices must be stored before the scene is built, because the cup's front picture
        // is expected to follow from the index: 3 gives bz_bz_bl_3.png.
        shared->smoothieCupIndex = c.cupIndex;
        shared->smoothieFlavour = c.flavour;
        run(SM_OrnamentSmoothiesScene::scene());
        auto* layer = dynamic_cast<SM_OrnamentSmoothiesScene*>(food());
        ASSERT_NE(layer, nullptr);
        Layer* main = layer->getMainLayer();

        auto* cup = dynamic_cast<BeverageContainerSprite*>(layer->getBeverageContainer());
        ASSERT_NE(cup, nullptr);
        EXPECT_EQ(cup->getParent(), main);
        EXPECT_EQ(cup->getZOrder(), 2);
        EXPECT_EQ(cup->getPosition(), Vec2(160, 0.19f * 480));
        EXPECT_EQ(cup->getDelegate(), layer);
        EXPECT_FLOAT_EQ(cup->fillHeight, 0.4f * cup->getContentSize().height);
        ASSERT_NE(layer->getGlassFront(), nullptr);
        EXPECT_EQ(layer->getGlassFront()->shownImageName(), c.front);
        // The orders checked here and below stack the drink from back to front: bunting 1, cup,
        // cream and lower decorations 2, glass front 3, upper decorations 4. The glass front so
        // covers the lower decorations and passes behind the upper ones.
        EXPECT_EQ(layer->getGlassFront()->getZOrder(), 3);

        // The cream is the top picture; its sprite is gone into it.
        Layer* foodLayer = layer->getFoodLayer();
        ASSERT_NE(foodLayer, nullptr);
        EXPECT_EQ(foodLayer->getParent(), main);
        EXPECT_EQ(foodLayer->getZOrder(), 2);
        ASSERT_EQ(foodLayer->getChildrenCount(), 1u);
        EXPECT_EQ(foodLayer->getChildByTag(JamOrnamentSceneBase::kJamTopTag), layer->getJam().top());
        EXPECT_EQ(layer->getJam().top()->getZOrder(), 10);

        const auto& slots = layer->getOrnamentSlots();
        ASSERT_EQ(slots.size(), 2u);
        EXPECT_EQ(slots[0].layer->getZOrder(), 2);
        EXPECT_EQ(slots[1].layer->getZOrder(), 4);

        // Background 1 and the bunting over it, both in the drink's layer;
        // nothing under the scene's own layers.
        ASSERT_NE(layer->getBackgroundLayer(), nullptr);
        EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_1.png");
        EXPECT_EQ(layer->getBackgroundLayer()->getParent(), main);
        // The chosen background is an RVBgLayer too, so the bunting is told apart by its picture;
        // the count catches a missing one as well as a second.
        int bunting = 0;
        for (Node* n : main->getChildren())
            if (dynamic_cast<RVBgLayer*>(n) && pictureOf(n) == "ui_bg_3.png") {
                ++bunting;
                EXPECT_EQ(n->getZOrder(), 1);
            }
        EXPECT_EQ(bunting, 1);
        for (Node* n : stage()->getChildren()) EXPECT_EQ(dynamic_cast<RVBgLayer*>(n), nullptr);

        // The checks above hold without a GL context; this comparison alone needs real pixels, so
        // it is left out instead of skipping the whole test.
        if (hasPixels()) {
            const Vec2 onCream(160, 280);
            EXPECT_TRUE(pixelAt(layer->getJam().top(), onCream)
                            .near(pictureAt("nyg_ny_3.png", Vec2(160, 0.512f * 480), onCream)));
        }
        Director::instance().end();
        shared->resetForNewDrink();
    }
}

// Goes from background 1 to 3 to 2, and a single undo must lead to 1, not back to 3: undo returns
// to the starting state instead of stepping through the choices. Counting the bunting at the end
// shows that swapping backgrounds neither drops nor doubles it.
TEST_F(FoodDecorationTest, BackgroundsChosenAndUndoneKeepOneBunting) {
    run(SceneRegistry::buildForLaunch("SM_OrnamentSmoothiesScene"));
    OrnamentSceneBase* layer = decoration();
    choose(0, 10003);
    choose(0, 10002);
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_2.png");
    layer->unDoToClearRenderTexture(nullptr);
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_1.png");
    EXPECT_FALSE(layer->getUndoMenu()->isVisible());
    int bunting = 0;
    for (Node* n : layer->getMainLayer()->getChildren())
        if (dynamic_cast<RVBgLayer*>(n) && pictureOf(n) == "ui_bg_3.png") ++bunting;
    EXPECT_EQ(bunting, 1);
}

TEST_F(FoodDecorationTest, NextFlattensTheCreamAndTheLowerDecorationsForTheStraws) {
    REQUIRE_PIXELS();
    run(SceneRegistry::buildForLaunch("SM_OrnamentSmoothiesScene"));
    auto* layer = dynamic_cast<SM_OrnamentSmoothiesScene*>(food());
    ASSERT_NE(layer, nullptr);
    const Vec2 rubbed(135, 290), lowerAt(160, 288);
    choose(1, 20002);
    rub(rubbed - Vec2(6, 0), rubbed + Vec2(6, 0), 4);
    choose(3, 40003); // a lower decoration at its start
    choose(2, 30005); // stamps it; an upper one pending
    const auto& slots = layer->getOrnamentSlots();
    // The scene change lets go of the decoration scene, so these references keep the nodes alive
    // for the checks after it. slots refers into that scene and is not read once the swap has
    // begun.
    RefPtr<Node> lower(slots[0].layer), upper(slots[1].layer);
    RefPtr<Node> cup(layer->getBeverageContainer());
    // Both colours are read before next flattens the layers. The stamp must be opaque, or the
    // cream below would mix into its colour in the flat picture, and the jam must differ clearly
    // from bare cream, or losing it would go unnoticed.
    const Rgba creamWithJam = shownAt(layer->getFoodLayer(), rubbed);
    const Rgba stamp = pixelAt(slots[0].target, lowerAt);
    ASSERT_EQ(stamp.alpha(), 255);
    ASSERT_FALSE(creamWithJam.near(pictureAt("nyg_ny_3.png", Vec2(160, 0.512f * 480), rubbed), 20));

    layer->swapToNextScene(layer->getNextItem());
    seconds(0.5f);
    ASSERT_NE(strawLayer(), nullptr);
    // The cup is compared by pointer: the same node, not a copy, has to reach the shared state and
    // the straw scene.
    EXPECT_EQ(GameSharedService::getGameInstance()->smoothieDrinkImage, cup.get());
    EXPECT_EQ(strawLayer()->getDrinkNode(), cup.get());

    // One picture in the lower layer, at the box's centre.
    const std::vector<Node*> inLower = childrenOf(lower.get());
    ASSERT_EQ(inLower.size(), 1u);
    auto* flat = dynamic_cast<RenderTexture*>(inLower.front());
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->getPosition(), Vec2(160, 240));
    EXPECT_EQ(flat->getContentSize(), Size(320, 480));
    EXPECT_TRUE(pixelAt(flat, rubbed).near(creamWithJam)) << pixelAt(flat, rubbed);
    EXPECT_TRUE(pixelAt(flat, lowerAt).near(stamp)) << pixelAt(flat, lowerAt);
    // A corner clear of cream and decorations stays transparent, so the background has not been
    // drawn into the flat picture.
    EXPECT_EQ(pixelAt(flat, Vec2(20, 20)).alpha(), 0);
    // The upper decoration, stamped by next, stays in its own layer.
    RenderTexture* upperTarget = nullptr;
    for (Node* n : upper->getChildren())
        if (auto* t = dynamic_cast<RenderTexture*>(n)) upperTarget = t;
    ASSERT_NE(upperTarget, nullptr);
    EXPECT_EQ(pixelAt(upperTarget, Vec2(160, 240)).alpha(), 255);
}

// Half the cream rubbed with one jam, half with another: both reach the
// display at the end of the chain, where the cream stands.
TEST_F(FoodDecorationTest, BothJamsReachTheDisplay) {
    REQUIRE_PIXELS();
    run(SceneRegistry::buildForLaunch("SM_OrnamentSmoothiesScene"));
    auto* layer = dynamic_cast<SM_OrnamentSmoothiesScene*>(food());
    ASSERT_NE(layer, nullptr);
    const Vec2 left(135, 290), right(185, 290), jamAt(160, 0.512f * 480);
    // The cell tags here count from 20000: 20002 is zl_jl_jl_2.png and 20007 is zl_jl_jl_7.png.
    // Choosing the second jam bakes the first into the top picture, so the half already rubbed
    // keeps its colour.
    choose(1, 20002);
    rub(left - Vec2(6, 0), left + Vec2(6, 0), 4);
    choose(1, 20007);
    rub(right - Vec2(6, 0), right + Vec2(6, 0), 4);
    // This layer travels on with the drink; holding it gives the way from box points to the screen
    // after two scene changes.
    RefPtr<Node> lower(layer->getOrnamentSlots()[0].layer);
    layer->swapToNextScene(layer->getNextItem());
    seconds(0.5f);
    ASSERT_NE(strawLayer(), nullptr);
    strawLayer()->swapToNextScene(strawLayer()->getNextItem());
    seconds(1.5f);
    Scene* display = Director::instance().getRunningScene();
    ASSERT_TRUE(std::any_of(display->getChildren().begin(), display->getChildren().end(),
                            [](Node* n) { return dynamic_cast<UnionDisplayScene*>(n) != nullptr; }));

    // The whole screen as the child sees it.
    const Size win = Director::instance().getWinSize();
    RefPtr<RenderTexture> screen(RenderTexture::create(win.width, win.height));
    screen->setPosition(win.width / 2, win.height / 2);
    screen->drawNode(display);
    const Rgba cream = pictureAt("nyg_ny_3.png", jamAt, left);
    for (const auto& [at, jam] : {std::pair{left, "zl_jl_jl_2.png"}, std::pair{right, "zl_jl_jl_7.png"}}) {
        SCOPED_TRACE(jam);
        const Rgba want = pictureAt(jam, jamAt, at);
        // Jam and cream must be more than 40 apart here, so that a pixel within 12 of the jam
        // cannot be bare cream.
        ASSERT_FALSE(want.near(cream, 40));
        // The layer's own transform turns the box point into a window point, wherever and at
        // whatever scale the display puts the drink.
        const Rgba shown = pixelAt(screen.get(), lower->convertToWorldSpace(at));
        EXPECT_TRUE(shown.near(want, 12)) << shown << " want " << want;
    }
}
