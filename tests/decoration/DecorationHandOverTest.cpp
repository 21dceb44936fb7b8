/*
 * Follows the decorating scenes through Next, checking that the background, the decoration layers
 * and the glass arrive in the straw scene as the same nodes and in the same places. Next stamps a
 * pending decoration, makes a missing background, stores the glass in the shared service and
 * builds the following scene at once; the slide then takes simulated time. Nodes that are examined
 * on both sides are held in RefPtrs, because the scene that made them goes away, and these are
 * dropped before the running scene is ended.
 */
#include "tests/decoration/DecorationFixture.h"

#include "choice/straw/StrawSelectSceneBase.h"
#include "props/touchable/KWTouchableSprite.h"
#include "engine/render/Sprite.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"

#include <algorithm>

using namespace eng;
using decoration_test::DecorationTest;

namespace {

struct HandOverCase {
    const char* scene;
    const char* defaultPicture;
    // Says which shared field the scene hands its glass on in, so one loop can clear and check
    // either.
    Node* GameSharedService::*glassIn;
    bool strip;
};

const HandOverCase kCases[] = {
    {"CA_OrnamentColaScene", "ui_bgh.jpg", &GameSharedService::drinkImage, false},
    {"FT_OrnamentFruitJuiceScene", "ui_ytbg3.jpg", &GameSharedService::juiceDrinkImage, true},
};

StrawSelectSceneBase* strawLayer() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<StrawSelectSceneBase*>(n)) return layer;
    return nullptr;
}

bool holds(const Node* parent, const Node* child) {
    const auto& c = parent->getChildren();
    return std::find(c.begin(), c.end(), child) != c.end();
}

void endScene() {
    Director::instance().end();
    GameSharedService::getGameInstance()->resetForNewDrink();
}

// The window-space box of a node's picture.
Rect onScreen(const Node* n) {
    const Size s = n->getContentSize();
    // Two opposite corners are enough for an upright node, and going through world space takes in
    // the scale of every parent: a picture of 100 by 50 under a scale of 0.8 measures 80 by 40.
    const Vec2 a = n->convertToWorldSpace(Vec2()), b = n->convertToWorldSpace(Vec2(s.width, s.height));
    return Rect(a, Size(b.x - a.x, b.y - a.y));
}

void setWindow(float widthPixels, float heightPixels) {
    auto& d = Director::instance();
    d.setFrameSize(Size(widthPixels, heightPixels));
    // The design width stays 320 and the height follows the window's shape: 640 by 960 gives 480,
    // and 768 by 1024 gives about 426.67.
    d.setDesignResolutionSize(320, 320 * heightPixels / widthPixels, ResolutionPolicy::NoBorder);
}

} // namespace

TEST_F(DecorationTest, NextStampsAndHandsTheLayersAndTheGlassToTheStrawScene) {
    for (const HandOverCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        run(SceneRegistry::buildForLaunch(c.scene));
        OrnamentSceneBase* layer = decoration();
        ASSERT_NE(layer, nullptr);
        Node* glass = layer->getBeverageContainer();
        ASSERT_NE(glass, nullptr);
        // The slots belong to a scene that will be replaced, so the test keeps both layers alive
        // itself.
        RefPtr<Node> lower(layer->getOrnamentSlots()[0].layer), upper(layer->getOrnamentSlots()[1].layer);
        pressTool(layer, 3);
        pick(40002); // pending, never moved
        EXPECT_EQ(layer->getBackgroundLayer(), nullptr);

        // Emptied so that the later comparison shows the swap's own write and not a value left
        // from the launch.
        GameSharedService::getGameInstance()->*c.glassIn = nullptr;
        layer->swapToNextScene(layer->getNextItem());
        // Fetched after the swap, which makes the target, and before time moves on, while the
        // decorating layer can still be asked.
        RenderTexture* lowerTarget = layer->getOrnamentSlots()[0].target;
        ASSERT_NE(lowerTarget, nullptr) << "made to stamp the pending decoration";
        // A missing background is made first, from the member's default.
        RefPtr<Node> bg(layer->getBackgroundLayer());
        ASSERT_NE(bg.get(), nullptr);
        EXPECT_EQ(pictureOf(bg.get()), c.defaultPicture);
        EXPECT_EQ(childrenShowing(bg.get(), "ui_bg_1-1.png"), c.strip ? 1 : 0);
        EXPECT_EQ(GameSharedService::getGameInstance()->*c.glassIn, glass);
        // Lets the slide end, so that the straw scene is the running one.
        seconds(0.5f);

        StrawSelectSceneBase* straw = strawLayer();
        ASSERT_NE(straw, nullptr);
        EXPECT_EQ(straw->getDrinkNode(), glass);
        Node* content = glass->getParent();
        ASSERT_NE(content, nullptr);
        EXPECT_TRUE(holds(content, bg.get()));
        EXPECT_TRUE(holds(content, lower.get()));
        EXPECT_TRUE(holds(content, upper.get()));
        // The decoration arrives stamped: the target alone, shown.
        EXPECT_EQ(lower->getChildrenCount(), 1u);
        // The same target node must arrive, not a copy of its picture.
        EXPECT_EQ(lower->getChildByTag(OrnamentSceneBase::kRenderTextureTag), lowerTarget);
        EXPECT_TRUE(lowerTarget->isVisible());
        EXPECT_EQ(upper->getChildByTag(OrnamentSceneBase::kRenderTextureTag), nullptr) << "a bare layer has no target";
        bg = nullptr;
        lower = upper = nullptr;
        endScene();
    }
}

// Checks that the overlay, which stands beside the background while decorating, becomes its child
// on Next without shifting on screen.
TEST_F(DecorationTest, TheColaOverlayTravelsInsideTheChosenBackground) {
    run(SceneRegistry::buildForLaunch("CA_OrnamentColaScene"));
    OrnamentSceneBase* layer = decoration();
    ASSERT_NE(layer, nullptr);
    pressTool(layer, 0);
    pick(10003);
    RefPtr<Node> bg(layer->getBackgroundLayer());
    RefPtr<Node> overlay(layer->getBackgroundOverlay());
    ASSERT_NE(overlay.get(), nullptr);
    // The picture inside the overlay is measured, since the overlay's own anchor and position are
    // about to be set to zero.
    const Rect before = onScreen(overlay->getChildren().front());
    layer->swapToNextScene(layer->getNextItem());
    // As a child of the background it travels along without being handed over separately.
    EXPECT_EQ(overlay->getParent(), bg.get());
    EXPECT_EQ(overlay->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(overlay->getPosition(), Vec2(0, 0));
    const Rect after = onScreen(overlay->getChildren().front());
    EXPECT_NEAR(after.origin.x, before.origin.x, 0.01f);
    EXPECT_NEAR(after.origin.y, before.origin.y, 0.01f);
    seconds(0.5f);
    ASSERT_NE(strawLayer(), nullptr);
    EXPECT_EQ(pictureOf(bg.get()), "zl_bgt_bgt_3.png");
    EXPECT_EQ(overlay->getParent(), bg.get());
    bg = overlay = nullptr;
    endScene();
}

// On a squat window the box is smaller than the window; the backgrounds
// (and the juice strip) must still reach every edge, here and after the
// straw scene has taken them over.
TEST_F(DecorationTest, BackgroundsCoverASquatWindowHereAndInTheStrawScene) {
    // This shape gives a design height of about 426.67, and a box 480 high fits into that at a
    // scale of about 0.889, just under the 0.9 asked for below.
    setWindow(768, 1024);
    const Size win = Director::instance().getWinSize();
    for (const HandOverCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        run(SceneRegistry::buildForLaunch(c.scene));
        OrnamentSceneBase* layer = decoration();
        ASSERT_NE(layer, nullptr);
        const float box = layer->getMainLayer()->getScale(); // the scene is gone once the straws run
        ASSERT_LT(box, 0.9f);
        pressTool(layer, 0);
        pick(10001);
        RefPtr<Node> bg(layer->getBackgroundLayer());
        // Measures in window space, so the same check holds under either scene's parents. It
        // returns nothing because an ASSERT inside needs a void function to return from.
        auto covers = [&](const char* when) {
            SCOPED_TRACE(when);
            const Rect r = onScreen(bg->getChildren().front());
            EXPECT_LE(r.origin.x, 0.01f);
            EXPECT_LE(r.origin.y, 0.01f);
            EXPECT_GE(r.origin.x + r.size.width, win.width - 0.01f);
            EXPECT_GE(r.origin.y + r.size.height, win.height - 0.01f);
            // The cola row has no strip, so its check ends with the picture.
            if (!c.strip) return;
            Node* strip = bg->getChildByTag(OrnamentSceneBase::kBackgroundStripTag);
            ASSERT_NE(strip, nullptr);
            const Rect s = onScreen(strip);
            EXPECT_NEAR(s.origin.x, 0, 0.01f);
            EXPECT_GE(s.origin.x + s.size.width, win.width - 0.01f);
            // Its foot where the box's strip has it: 40 box points below the box.
            EXPECT_NEAR(s.origin.y, -40 * box, 0.01f);
        };
        covers("decorating");
        layer->swapToNextScene(layer->getNextItem());
        seconds(0.5f);
        ASSERT_NE(strawLayer(), nullptr);
        // Run again after the background has changed parents, where a lost scale or offset would
        // uncover an edge.
        covers("choosing a straw");
        bg = nullptr;
        endScene();
    }
    // Puts back the 320 by 480 design size that the positions in the other tests rely on.
    setWindow(640, 960);
}

// Next pressed again while the slide runs (or twice in one frame) must not
// hand the same layers to a second scene and take them from the first.
TEST_F(DecorationTest, NextPressedTwiceBuildsOneNextScene) {
    // Puts a counting builder in place of each scene's successor, then presses Next twice in one
    // frame and once more during the slide.
    const char* members[] = {"CA_OrnamentColaScene", "FT_OrnamentFruitJuiceScene", "SM_OrnamentSmoothiesScene",
                             "IM_OrnamentIceScene", "CM_OrnamentCreamScene"};
    for (const char* scene : members) {
        SCOPED_TRACE(scene);
        const std::string following = Chains::next(scene);
        int builds = 0;
        // Swap returns the builder it replaces. The lambda holds real by reference and reads it
        // when the scene is built, by which time the assignment is done; if nothing was
        // registered, an empty scene serves.
        SceneRegistry::Builder real = SceneRegistry::swap(following, [&](const HandOver& h) {
            ++builds;
            return real ? real(h) : Scene::create();
        });
        run(SceneRegistry::buildForLaunch(scene));
        OrnamentSceneBase* layer = decoration();
        ASSERT_NE(layer, nullptr);
        layer->swapToNextScene(layer->getNextItem());
        layer->swapToNextScene(layer->getNextItem());
        frames(6);
        // Six frames in, the slide is still running, so this tap goes to the button's place in the
        // middle of the change.
        tap(centreOf(layer->getNextItem()));
        EXPECT_EQ(builds, 1);
        seconds(0.6f);
        // The counting lambda refers to locals of this round, so the real builder must be back
        // before they go out of scope.
        SceneRegistry::swap(following, real);
        endScene();
    }
}
