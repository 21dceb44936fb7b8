/*
 * Checks the decorating scenes on their own: the tool buttons and lists, the single pending
 * decoration, backgrounds with undo, and the glass they receive. A picked decoration stays a loose
 * sprite in its slot's layer until something freezes it, which draws it into that slot's render
 * target and removes the sprite. Opening a tool's list, picking again or undoing all do this.
 * Tests reach the code through simulated taps or by calling the layer's callbacks directly, and
 * end each run by resetting the shared state the next scene would read.
 */
#include "tests/decoration/DecorationFixture.h"

#include "props/touchable/KWTouchableSprite.h"
#include "engine/render/Sprite.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

using namespace eng;
using decoration_test::DecorationTest;

namespace {

// What differs between the scenes under test; the loops run the same steps on each row and take
// their expectations from here.
struct MemberCase {
    const char* scene;
    const char* defaultPicture;
    const char* secondTool; // the icon of the second tool button
    int secondListCells;
    // Cell 20003 is the one picked, so this is the picture the sprite shows in the scene.
    const char* secondPlaced; // its third item, as placed
    bool strip;               // "ui_bg_1-1.png" under every background
    bool overlay;             // "ui_bg_3.png" over a chosen background
};

const MemberCase kMembers[] = {
    {"CA_OrnamentColaScene", "ui_bgh.jpg", "slx_ny.png", 40, "zl_cream_cream_3.png", false, true},
    {"FT_OrnamentFruitJuiceScene", "ui_ytbg3.jpg", "slx_sgt.png", 20, "zl_sgt_sgt_3.png", true, false},
};

// Stands for a list cell when a test calls the selection callback without opening a list; the tag
// carries the list and the item.
MenuItem* cellTagged(int tag) {
    MenuItem* cell = MenuItem::create();
    cell->setTag(tag);
    return cell;
}

void endScene() {
    Director::instance().end();
    GameSharedService::getGameInstance()->resetForNewDrink();
}

} // namespace

// Follows one decoration from the list to its frozen state: pick, drag, then a press on another
// tool.
TEST_F(DecorationTest, AToolButtonStampsThePendingDecorationBeforeItsListOpens) {
    for (const MemberCase& m : kMembers) {
        SCOPED_TRACE(m.scene);
        run(SceneRegistry::buildForLaunch(m.scene));
        OrnamentSceneBase* layer = decoration();
        ASSERT_NE(layer, nullptr);
        // Kept as a reference, so later reads through it see the pending sprites and targets
        // change.
        const auto& slots = layer->getOrnamentSlots();
        ASSERT_EQ(slots.size(), 2u);
        // One row at 0.8h, equal gaps between the buttons and at both ends.
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(toolButton(layer, i), nullptr) << "tool " << i;
            const float w = toolButton(layer, i)->getContentSize().width, gap = (320 - 4 * w) / 5;
            // With buttons 50 wide the gap is (320 - 200) / 5 = 24, which puts the centres at 49,
            // 123, 197 and 271.
            EXPECT_NEAR(centreOf(toolButton(layer, i)).x, gap + w / 2 + i * (w + gap), 0.01f) << "tool " << i;
            EXPECT_NEAR(centreOf(toolButton(layer, i)).y, 384, 0.01f) << "tool " << i;
        }
        // The icon is the button's last child, so it is drawn over whatever else the button holds.
        EXPECT_EQ(pictureOf(toolButton(layer, 1)->getChildren().back()), m.secondTool);
        // This is false both for a target that was not made yet and for one that is hidden, so it
        // does not depend on when targets are created.
        EXPECT_FALSE(visibleTarget(slots[0]));
        EXPECT_FALSE(visibleTarget(slots[1]));
        EXPECT_FALSE(layer->getUndoMenu()->isVisible());

        pressTool(layer, 1);
        ASSERT_NE(openList(), nullptr);
        auto cells = choice_test::cellsOf(choice_test::viewOf(openList()));
        ASSERT_EQ(static_cast<int>(cells.size()), m.secondListCells);
        EXPECT_EQ(cells.front()->getTag(), 20001);
        pick(20003);
        EXPECT_EQ(openList(), nullptr);
        EXPECT_TRUE(layer->getUndoMenu()->isVisible());
        // The category is the tag's leading digit, 2 for 20003, and not the tool's index, which is
        // 1.
        EXPECT_EQ(layer->getSelectedCategory(), 2);

        // Pending in the lower layer, at its start, over the still hidden target.
        KWTouchableSprite* cream = slots[0].pending;
        ASSERT_NE(cream, nullptr);
        EXPECT_EQ(layer->getPendingOrnament(), cream);
        EXPECT_EQ(cream->getParent(), slots[0].layer);
        EXPECT_EQ(cream->shownImageName(), m.secondPlaced);
        // The middle of the 320 wide box, at 0.6 of its height of 480.
        EXPECT_EQ(cream->getPosition(), Vec2(160, 288));
        EXPECT_FALSE(visibleTarget(slots[0]));

        // A finger anywhere moves it by the finger's way, not to the finger.
        gesture({Vec2(40, 100), Vec2(55, 90), Vec2(70, 80)});
        // The finger went 30 right and 20 down from a point far from the cream, so (160, 288)
        // becomes (190, 268).
        EXPECT_EQ(cream->getPosition(), Vec2(190, 268));

        // The next tool button freezes it, and closing that list keeps it frozen.
        RefPtr<Node> watch(cream);
        pressTool(layer, 2);
        // The RefPtr taken before the press keeps the sprite alive, so it can still be asked for
        // its parent after the layer has let it go.
        EXPECT_EQ(cream->getParent(), nullptr);
        EXPECT_EQ(layer->getPendingOrnament(), nullptr);
        EXPECT_TRUE(visibleTarget(slots[0]));
        EXPECT_FALSE(visibleTarget(slots[1]));             // nothing stamped there yet
        EXPECT_EQ(slots[0].layer->getChildrenCount(), 1u); // the target alone
        // Closes the list without a pick, the one way out that brings no new decoration.
        RVScrollView::removePopScrollView();
        seconds(0.4f);
        EXPECT_EQ(openList(), nullptr);
        EXPECT_EQ(layer->getPendingOrnament(), nullptr);
        watch = nullptr;
        endScene();
    }
}

// Picks across both slots and then twice in the same slot, checking after each that the previous
// decoration was frozen.
TEST_F(DecorationTest, AtMostOneDecorationIsEverPending) {
    run(SceneRegistry::buildForLaunch("CA_OrnamentColaScene"));
    OrnamentSceneBase* layer = decoration();
    ASSERT_NE(layer, nullptr);
    const auto& slots = layer->getOrnamentSlots();
    pressTool(layer, 2);
    pick(30005); // a topper: upper, at the middle of the box
    ASSERT_NE(slots[1].pending, nullptr);
    EXPECT_EQ(slots[1].pending->shownImageName(), "zl_tz_tz_5.png");
    EXPECT_EQ(slots[1].pending->getPosition(), Vec2(160, 240));
    EXPECT_EQ(slots[0].pending, nullptr);

    // Picks that come without a tool press in between (the callback run
    // twice) freeze the one before instead of leaving it loose.
    RefPtr<Node> topper(slots[1].pending);
    // This item belongs to the lower slot, while the pending topper is in the upper one: freezing
    // must look at both slots and not just at the one being filled.
    layer->selectCellInScrollItemMenuCallFunc(cellTagged(40002));
    EXPECT_EQ(topper->getParent(), nullptr);
    EXPECT_TRUE(visibleTarget(slots[1]));
    RefPtr<Node> fruit(slots[0].pending);
    ASSERT_NE(fruit.get(), nullptr);
    EXPECT_EQ(slots[0].pending->getPosition(), Vec2(160, 288));
    // The same cell again makes a new sprite in the same slot; the old one is stamped, not reused
    // or moved.
    layer->selectCellInScrollItemMenuCallFunc(cellTagged(40002));
    EXPECT_EQ(fruit->getParent(), nullptr);
    EXPECT_NE(slots[0].pending, nullptr);
    EXPECT_EQ(slots[1].pending, nullptr);
    int loose = 0;
    for (const auto& slot : slots)
        for (Node* n : slot.layer->getChildren()) loose += dynamic_cast<KWTouchableSprite*>(n) ? 1 : 0;
    // Counts the touchable sprites in both layers, which would also find one that no slot points
    // to any more.
    EXPECT_EQ(loose, 1);
    topper = nullptr;
    fruit = nullptr;
    endScene();
}

// Changes the background twice, undoes, and repeats, checking that one background layer serves
// throughout and that strips and overlays do not pile up.
TEST_F(DecorationTest, UndoBringsBackTheMembersOwnBackground) {
    for (const MemberCase& m : kMembers) {
        SCOPED_TRACE(m.scene);
        run(SceneRegistry::buildForLaunch(m.scene));
        OrnamentSceneBase* layer = decoration();
        ASSERT_NE(layer, nullptr);
        Node* main = layer->getMainLayer();
        EXPECT_EQ(layer->getBackgroundLayer(), nullptr);

        pressTool(layer, 0);
        pick(10002);
        RVBgLayer* bg = layer->getBackgroundLayer();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getParent(), main);
        EXPECT_EQ(pictureOf(bg), "zl_bgt_bgt_2.png");
        EXPECT_EQ(childrenShowing(bg, "ui_bg_1-1.png"), m.strip ? 1 : 0);
        if (m.overlay) {
            ASSERT_NE(layer->getBackgroundOverlay(), nullptr);
            EXPECT_EQ(pictureOf(layer->getBackgroundOverlay()), "ui_bg_3.png");
            // In front of the background at the same z-order.
            const auto& order = main->getChildren();
            // Equal z-orders are drawn in list order, so the overlay has to come after the
            // background to be seen.
            EXPECT_LT(std::find(order.begin(), order.end(), bg),
                      std::find(order.begin(), order.end(), layer->getBackgroundOverlay()));
        } else {
            EXPECT_EQ(layer->getBackgroundOverlay(), nullptr);
        }

        // A second background keeps the layer (and its strip or overlay).
        pressTool(layer, 0);
        pick(10004);
        // The layer's address stays the same, so just its picture is exchanged and what hangs on
        // it survives.
        EXPECT_EQ(layer->getBackgroundLayer(), bg);
        EXPECT_EQ(pictureOf(bg), "zl_bgt_bgt_4.png");
        EXPECT_EQ(childrenShowing(bg, "ui_bg_1-1.png"), m.strip ? 1 : 0);

        pressTool(layer, 1);
        // Leaves a cream pending, so undo has something loose to deal with as well as a
        // background.
        pick(20001);
        layer->unDoToClearRenderTexture(nullptr);
        EXPECT_EQ(layer->getBackgroundLayer(), bg);
        EXPECT_EQ(pictureOf(bg), m.defaultPicture);
        EXPECT_EQ(layer->getBackgroundOverlay(), nullptr);
        // A cleared pointer alone would not show that the node has left the scene, so the main
        // layer's children are searched too.
        int overlays = 0;
        for (Node* n : main->getChildren()) overlays += pictureOf(n) == "ui_bg_3.png" ? 1 : 0;
        EXPECT_EQ(overlays, 0);
        EXPECT_FALSE(layer->getUndoMenu()->isVisible());
        EXPECT_EQ(layer->getPendingOrnament(), nullptr); // stamped, then wiped
        // Undo empties the target but leaves it shown, ready for the next stamp.
        EXPECT_TRUE(visibleTarget(layer->getOrnamentSlots()[0]));

        // Undo again, and once more after another background: still one strip.
        layer->unDoToClearRenderTexture(nullptr);
        pressTool(layer, 0);
        pick(10001);
        // The pick before this brought a new overlay in the cola scene, which undo has to remove
        // once more.
        layer->unDoToClearRenderTexture(nullptr);
        EXPECT_EQ(pictureOf(bg), m.defaultPicture);
        EXPECT_EQ(childrenShowing(bg, "ui_bg_1-1.png"), m.strip ? 1 : 0);
        EXPECT_EQ(layer->getBackgroundOverlay(), nullptr);
        endScene();
    }
}

// Undo must not rely on a background layer being there: it makes one with the scene's default
// picture, below everything else at z-order 0.
TEST_F(DecorationTest, UndoBeforeAnyBackgroundMakesTheDefaultOne) {
    for (const MemberCase& m : kMembers) {
        SCOPED_TRACE(m.scene);
        run(SceneRegistry::buildForLaunch(m.scene));
        OrnamentSceneBase* layer = decoration();
        ASSERT_NE(layer, nullptr);
        layer->unDoToClearRenderTexture(nullptr);
        RVBgLayer* bg = layer->getBackgroundLayer();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getParent(), layer->getMainLayer());
        EXPECT_EQ(bg->getZOrder(), 0);
        EXPECT_EQ(pictureOf(bg), m.defaultPicture);
        EXPECT_EQ(childrenShowing(bg, "ui_bg_1-1.png"), m.strip ? 1 : 0);
        EXPECT_EQ(layer->getBackgroundOverlay(), nullptr);
        EXPECT_FALSE(layer->getUndoMenu()->isVisible());
        endScene();
    }
}

TEST_F(DecorationTest, OnlyBackgroundsOneToTwentyAreShown) {
    run(SceneRegistry::buildForLaunch("CA_OrnamentColaScene"));
    OrnamentSceneBase* layer = decoration();
    ASSERT_NE(layer, nullptr);
    // 0 and 21 are the nearest numbers outside the range; the other two lie further out on either
    // side.
    for (int n : {0, -1, 21, 10000}) {
        layer->changeMainLayerBG(n);
        EXPECT_EQ(layer->getBackgroundLayer(), nullptr) << n;
        EXPECT_EQ(layer->getBackgroundOverlay(), nullptr) << n;
    }
    // Number 20 exists in no list and has no picture: an empty background, no crash.
    layer->changeMainLayerBG(20);
    ASSERT_NE(layer->getBackgroundLayer(), nullptr);
    // The overlay follows the number's range and not whether a picture was found, so it appears
    // here too.
    EXPECT_NE(layer->getBackgroundOverlay(), nullptr);
    layer->changeMainLayerBG(3);
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_3.png");
    layer->changeMainLayerBG(21);
    // A number out of range leaves the shown background as it was and does not clear it.
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_3.png");
    endScene();
}

// Checks the received glass and the drawing order around it: glass at z 1, lower decorations at 2,
// glass front at 3, upper decorations at 4.
TEST_F(DecorationTest, TheGlassIsTakenOverAndBubblesOnlyInCola) {
    struct Case {
        const char* scene;
        // In the box 480 high the cola glass stands at 0.21 of the height, 100.8, and the juice
        // glass at 0.3, 144.
        Vec2 at;
        bool bubbles;
        int GameSharedService::*glassNumber;
        int number;
        const char* front;
    };
    const Case cases[] = {
        {"CA_OrnamentColaScene", Vec2(160, 100.8f), true, &GameSharedService::colaGlassIndex, 5, "zl_bz_bz_5.png"},
        {"FT_OrnamentFruitJuiceScene", Vec2(160, 144), false, &GameSharedService::juiceGlassIndex, 11,
         "zl_bz_bz_11.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Has to be set before the scene is built, because the picture of the glass front is
        // chosen from this number.
        GameSharedService::getGameInstance()->*c.glassNumber = c.number;
        run(SceneRegistry::buildForLaunch(c.scene));
        OrnamentSceneBase* layer = decoration();
        ASSERT_NE(layer, nullptr);
        auto* glass = dynamic_cast<BeverageContainerSprite*>(layer->getBeverageContainer());
        ASSERT_NE(glass, nullptr);
        EXPECT_EQ(glass->getParent(), layer->getMainLayer());
        EXPECT_EQ(glass->getZOrder(), 1);
        EXPECT_NEAR(glass->getPosition().x, c.at.x, 0.01f);
        EXPECT_NEAR(glass->getPosition().y, c.at.y, 0.01f);
        EXPECT_EQ(glass->getFirstBeverageSprite()->getChildrenCount(), c.bubbles ? 35u : 0u);
        // The four cubes are children of the glass and arrive with it under tags 10001 to 10004.
        for (int k = 0; k < 4; ++k) EXPECT_NE(glass->getChildByTag(10001 + k), nullptr) << "ice cube " << k;
        ASSERT_NE(layer->getGlassFront(), nullptr);
        EXPECT_EQ(layer->getGlassFront()->shownImageName(), c.front);
        EXPECT_EQ(layer->getGlassFront()->getZOrder(), 3);
        EXPECT_EQ(layer->getOrnamentSlots()[0].layer->getZOrder(), 2);
        EXPECT_EQ(layer->getOrnamentSlots()[1].layer->getZOrder(), 4);
        endScene();
    }
}

TEST_F(DecorationTest, OpenedWithoutAGlassTheSceneStillDecoratesAndMovesOn) {
    GameSharedService::getGameInstance()->resetForNewDrink();
    // With the shared state reset, build finds no glass to take over, so everything that touches
    // the container has to cope with null.
    run(SceneRegistry::build("CA_OrnamentColaScene"));
    OrnamentSceneBase* layer = decoration();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBeverageContainer(), nullptr);
    pressTool(layer, 3);
    pick(40001);
    // Decorations live in the slots' layers and not in the glass, so picking works without one.
    EXPECT_NE(layer->getPendingOrnament(), nullptr);
    layer->swapToNextScene(nullptr);
    seconds(0.5f);
    // The lookup searches the running scene for a decorating layer, so null here means that the
    // slide is over and another scene has taken its place.
    EXPECT_EQ(decoration(), nullptr); // the straw scene runs
    // With no glass to store, the shared field stays null after the swap.
    EXPECT_EQ(GameSharedService::getGameInstance()->drinkImage, nullptr);
    endScene();
}
