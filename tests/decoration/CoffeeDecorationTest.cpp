/*
 * Builds the coffee decorating scene from a temperature and a kind of coffee, then checks its
 * nodes, the dragging of decorations and the hand-over to the display scene. The two choices
 * travel through the GameSharedService singleton, so they must be set before the scene is built.
 * Hot coffee is a plain cup with a surface picture and no beverage container, while iced coffee is
 * a container with ice cubes, and most checks split along that line. Simulated time has to pass
 * before a list or the next scene can be examined.
 */
#include "tests/decoration/DecorationFixture.h"

#include "decoration/coffee/CF_OrnamentCoffeeScene.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "presentation/display/UnionDisplayScene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

#include <algorithm>

using namespace eng;
using decoration_test::DecorationTest;

namespace {

// These are the values the shared service carries for the two choices; the scene builds its drink
// from them.
constexpr int kHot = 10005, kCold = 10006, kMilkCoffee = 10003, kBlackCoffee = 10004;

struct Coffee {
    int temperature, kind;
    const char* liquid; // the surface picture (hot) or the liquid in the glass (iced)
};

// The four rows pair both temperatures with both kinds, and no two share a picture, so mixing up
// either choice shows as a wrong liquid.
const Coffee kCoffees[] = {
    {kHot, kMilkCoffee, "bz_dbz_milk1_2.png"},
    {kHot, kBlackCoffee, "bz_dbz_milk2_2.png"},
    {kCold, kMilkCoffee, "bz_dbz_milk_1.png"},
    {kCold, kBlackCoffee, "bz_dbz_cold_1.png"},
};

// Resets first, so nothing from an earlier round remains, and then writes the choices. Call it
// before building the scene, which takes them over while it is being built.
void choose(int temperature, int kind) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->resetForNewDrink();
    shared->drinkKind = GameSharedService::kDrinkCoffee;
    shared->coffeeTemperature = temperature;
    shared->coffeeKind = kind;
}

CF_OrnamentCoffeeScene* coffeeLayer() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<CF_OrnamentCoffeeScene*>(n)) return layer;
    return nullptr;
}

// Gives null until the display scene is the running one, so let the slide finish before calling
// it.
UnionDisplayScene* displayLayer() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<UnionDisplayScene*>(n)) return layer;
    return nullptr;
}

// The child of `parent` showing `picture`, or null.
Node* showing(const Node* parent, const std::string& picture) {
    for (Node* n : parent->getChildren())
        if (n->shownImageName() == picture) return n;
    return nullptr;
}

// The place in the child list, which decides who is drawn first among equal z-orders. A node that
// is not a child gives the list's size, one past the last index.
int indexIn(const Node* parent, const Node* child) {
    const auto& c = parent->getChildren();
    return static_cast<int>(std::find(c.begin(), c.end(), child) - c.begin());
}

void endScene() {
    Director::instance().end();
    GameSharedService::getGameInstance()->resetForNewDrink();
}

} // namespace

TEST_F(DecorationTest, TheCoffeeIsBuiltFromTheTwoChoices) {
    for (const Coffee& c : kCoffees) {
        SCOPED_TRACE(c.liquid);
        choose(c.temperature, c.kind);
        run(SceneRegistry::build("CF_OrnamentCoffeeScene"));
        CF_OrnamentCoffeeScene* layer = coffeeLayer();
        ASSERT_NE(layer, nullptr);
        const bool hot = c.temperature == kHot;
        EXPECT_EQ(layer->isHot(), hot);
        Node* main = layer->getMainLayer();
        const auto& slots = layer->getOrnamentSlots();
        ASSERT_EQ(slots.size(), 2u);
        // The two decoration layers leave z 3 free between them for the front of the cup or glass:
        // creams and fruit go behind it, stickers before it.
        EXPECT_EQ(slots[0].layer->getZOrder(), 2);
        EXPECT_EQ(slots[1].layer->getZOrder(), 4);
        // The backdrop is looked for on the stage, not in the main layer, since at this point it
        // is the scene's own and no background has been chosen.
        EXPECT_TRUE(std::any_of(stage()->getChildren().begin(), stage()->getChildren().end(),
                                [](Node* n) { return pictureOf(n) == "ui_lastbg.jpg"; }));
        Node* counter = showing(main, "ui_makeslb1.png");
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->getZOrder(), 1);

        if (hot) {
            // A plain cup with its surface hung from the rim: no liquid node.
            EXPECT_EQ(layer->getBeverageContainer(), nullptr);
            Node* cup = showing(main, "bz_dbz_bz_2.png");
            ASSERT_NE(cup, nullptr);
            EXPECT_EQ(cup->getZOrder(), 2);
            // The box is 320 by 480, so this is the middle across and a quarter of the way up.
            EXPECT_EQ(cup->getPosition(), Vec2(160, 120));
            Sprite* surface = layer->getCoffeeSurface();
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->getParent(), cup);
            EXPECT_EQ(surface->shownImageName(), c.liquid);
            EXPECT_EQ(surface->getAnchorPoint(), Vec2(0.5f, 1));
            // With its anchor at the middle of its top edge, the surface hangs down from the
            // middle of the cup's top edge whatever the height of the picture.
            EXPECT_EQ(surface->getPosition(), Vec2(cup->getContentSize().width / 2, cup->getContentSize().height));
            // Creams sit in the cup, behind its front.
            EXPECT_LT(indexIn(main, cup), indexIn(main, slots[0].layer));
            ASSERT_NE(layer->getGlassFront(), nullptr);
            EXPECT_EQ(layer->getGlassFront()->shownImageName(), "bz_dbz_bzq_2.png");
            EXPECT_EQ(layer->getGlassFront()->getZOrder(), 3);
            EXPECT_EQ(showing(main, "bz_dbz_bz_1.png"), nullptr);
        } else {
            auto* glass = dynamic_cast<BeverageContainerSprite*>(layer->getBeverageContainer());
            ASSERT_NE(glass, nullptr);
            EXPECT_EQ(layer->getCoffeeSurface(), nullptr);
            EXPECT_EQ(glass->getParent(), main);
            EXPECT_EQ(glass->getZOrder(), 2);
            // 153.6 is 0.32 of the box's height of 480; the tolerance absorbs float rounding.
            EXPECT_NEAR(glass->getPosition().y, 153.6f, 0.01f);
            EXPECT_EQ(glass->getDelegate(), layer);
            // The coffee stands at its level; nothing fills it.
            ASSERT_NE(glass->getFirstBeverageSprite(), nullptr);
            EXPECT_EQ(glass->getFirstBeverageSprite()->shownImageName(), c.liquid);
            const float mask = Sprite::create("bz_dbz_mask.png")->getContentSize().height;
            // The level is measured on the mask picture, not on the glass: a mask 200 high puts
            // the coffee at 88.
            EXPECT_NEAR(glass->getFirstBeverageSprite()->getPosition().y, 0.44f * mask, 0.01f);
            EXPECT_NEAR(glass->fillHeight, 0.9f * glass->getContentSize().height, 0.01f);
            // A filling that was still running would move the liquid during this half second, so
            // the same height is checked again afterwards.
            seconds(0.5f);
            EXPECT_NEAR(glass->getFirstBeverageSprite()->getPosition().y, 0.44f * mask, 0.01f);
            // Four cubes over the liquid, tagged for drinking to sink them.
            for (int k = 0; k < 4; ++k) {
                // The tags run from 10001 to 10004 and the pictures from 1 to 4, in step.
                Node* cube = glass->getChildByTag(10001 + k);
                ASSERT_NE(cube, nullptr) << "cube " << k + 1;
                EXPECT_EQ(cube->getZOrder(), 10);
                EXPECT_EQ(cube->shownImageName(), "too_bkt_" + std::to_string(k + 1) + ".png");
            }
            const Vec2 middle(glass->getContentSize().width / 2, glass->getContentSize().height / 2);
            // The first cube is centred across and 0.16 of the glass's height above the middle: in
            // a glass 100 high, at y = 66.
            EXPECT_NEAR(glass->getChildByTag(10001)->getPosition().x, middle.x, 0.01f);
            EXPECT_NEAR(glass->getChildByTag(10001)->getPosition().y, middle.y + 0.16f * glass->getContentSize().height,
                        0.01f);
            // The glass behind the liquid, its overlays in front of the creams.
            Node* back = showing(main, "bz_dbz_bz_1.png");
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->getZOrder(), 1);
            for (const char* overlay : {"bz_dbz_bzh_1.png", "bz_dbz_bzq_1.png"}) {
                Node* o = showing(main, overlay);
                ASSERT_NE(o, nullptr) << overlay;
                EXPECT_EQ(o->getZOrder(), 3) << overlay;
                EXPECT_NEAR(o->getPosition().y, 153.6f, 0.01f) << overlay;
            }
            // The glass shares z-order 2 with the lower decorations, so it must come earlier in
            // the list to be drawn behind them.
            EXPECT_LT(indexIn(main, glass), indexIn(main, slots[0].layer));
            EXPECT_EQ(showing(main, "bz_dbz_bz_2.png"), nullptr);
        }
        endScene();
    }
}

// Drags one decoration of each sort over hot and iced coffee. Creams and fruit are clamped to a
// box around the coffee: across from 0.4 to 0.6 of 320, and up from 0.3 to 0.45 of 480 for hot or
// from 0.5 to 0.65 for iced. Stickers move freely.
TEST_F(DecorationTest, CreamsAndFruitStayOverTheCoffeeStickersGoAnywhere) {
    struct Case {
        int temperature;
        // The tag's leading digit is one more than the tool's index and the rest is the item: tool
        // 1 opens the list that holds 20003, its third item.
        int tool, cell; // tool button and the cell picked in its list
        Vec2 start;     // where the decoration appears
        bool held;      // its drag is limited
        Vec2 low, high; // the limits, when held
    };
    const Case cases[] = {
        {kHot, 1, 20003, Vec2(160, 192), true, Vec2(128, 144), Vec2(192, 216)},
        {kHot, 3, 40007, Vec2(160, 192), true, Vec2(128, 144), Vec2(192, 216)},
        {kHot, 2, 30005, Vec2(160, 96), false, Vec2(), Vec2()},
        {kCold, 1, 20012, Vec2(160, 264), true, Vec2(128, 240), Vec2(192, 312)},
        {kCold, 3, 40060, Vec2(160, 264), true, Vec2(128, 240), Vec2(192, 312)},
        {kCold, 2, 30059, Vec2(160, 192), false, Vec2(), Vec2()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.temperature << " cell " << c.cell);
        choose(c.temperature, kMilkCoffee);
        run(SceneRegistry::build("CF_OrnamentCoffeeScene"));
        CF_OrnamentCoffeeScene* layer = coffeeLayer();
        ASSERT_NE(layer, nullptr);
        pressTool(layer, c.tool);
        pick(c.cell);
        KWTouchableSprite* ornament = layer->getPendingOrnament();
        ASSERT_NE(ornament, nullptr);
        EXPECT_EQ(ornament->getPosition(), c.start);

        // Far up and right, then far down and left, then a little way back
        // in; the finger starts clear of the buttons.
        gesture({Vec2(100, 150), Vec2(200, 250), Vec2(300, 350)});
        // The finger travels (200, 200) in all. A held cream over hot coffee would go from (160,
        // 192) to (360, 392) and stops at (192, 216).
        EXPECT_EQ(ornament->getPosition(), c.held ? c.high : c.start + Vec2(200, 200));
        gesture({Vec2(300, 350), Vec2(150, 200), Vec2(0, 50)});
        // This way is (-300, -300), so a free sticker ends 100 below and left of its start, while
        // a held one is stopped at its lower corner.
        EXPECT_EQ(ornament->getPosition(), c.held ? c.low : c.start - Vec2(100, 100));
        gesture({Vec2(100, 150), Vec2(110, 155)});
        // The move counts from the limit itself: a held cream over hot coffee goes from (128, 144)
        // to (138, 149) at once, without first working off the distance the finger went too far.
        EXPECT_EQ(ornament->getPosition(), (c.held ? c.low : c.start - Vec2(100, 100)) + Vec2(10, 5));
        endScene();
    }
}

TEST_F(DecorationTest, NextHandsTheIcedGlassToTheDisplayAndNothingForHotCoffee) {
    for (const int temperature : {kHot, kCold}) {
        SCOPED_TRACE(temperature);
        choose(temperature, kBlackCoffee);
        // A glass left over from an earlier drink is not handed on.
        RefPtr<Node> stale(Node::create());
        // The shared field is a plain pointer, so the RefPtr above is what keeps the leftover node
        // alive while the scene runs.
        GameSharedService::getGameInstance()->drinkImage = stale.get();
        run(SceneRegistry::build("CF_OrnamentCoffeeScene"));
        CF_OrnamentCoffeeScene* layer = coffeeLayer();
        ASSERT_NE(layer, nullptr);
        // Null for hot coffee, so the later comparisons with it also prove that the stale glass
        // was replaced by nothing.
        Node* glass = layer->getBeverageContainer();
        EXPECT_EQ(glass != nullptr, temperature == kCold);
        // Held by the test because the layer moves to the display scene and is examined there
        // after the decorating scene has been replaced.
        RefPtr<Node> lower(layer->getOrnamentSlots()[0].layer);
        pressTool(layer, 1);
        // The cream is left pending on purpose; the swap has to stamp it, which the visible target
        // in the display scene confirms.
        pick(20002);

        layer->swapToNextScene(layer->getNextItem());
        EXPECT_EQ(GameSharedService::getGameInstance()->drinkImage, glass);
        // No background was chosen: the display gets the scene's own.
        ASSERT_NE(layer->getBackgroundLayer(), nullptr);
        EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "ui_lastbg.jpg");
        // A second press while the display slides in builds nothing more.
        const std::size_t live = Ref::liveObjects();
        layer->swapToNextScene(layer->getNextItem());
        // An unchanged count of live objects shows that the second press left no extra scene or
        // layer behind, even one that is not on screen.
        EXPECT_EQ(Ref::liveObjects(), live);
        seconds(0.4f);

        UnionDisplayScene* display = displayLayer();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->getBeverageContainer(), glass);
        EXPECT_EQ(display->getCoffeeSurface() != nullptr, temperature == kHot);
        EXPECT_EQ(display->getLowerLayer(), lower.get());
        EXPECT_TRUE(lower->getChildByTag(OrnamentSceneBase::kRenderTextureTag)->isVisible());
        // The test on glass in the loop condition skips the cubes for hot coffee, which has no
        // container to ask.
        for (int k = 0; glass && k < 4; ++k) EXPECT_NE(glass->getChildByTag(10001 + k), nullptr) << "cube " << k + 1;
        // The test's own references go before the scene ends, so they do not keep its nodes alive
        // beyond it.
        lower = nullptr;
        stale = nullptr;
        endScene();
    }
}
