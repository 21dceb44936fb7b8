/*
 * Builds the display scene for different drinks, for an unknown kind and from null layers, then
 * checks the resulting node tree: pictures, parents, z orders and positions. The choices go into
 * GameSharedService before the scene is made, since the build reads them there. Later tests
 * advance time with seconds() and read the recorded sounds and shell calls. Each take empties its
 * list, so a check covers only what happened since the take before it.
 */
#include "tests/presentation/DisplayFixture.h"

#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "fixtures/PreparedDrinks.h"
#include "presentation/display/DisplayDrink.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"

#include <algorithm>

using namespace eng;
using display_test::DisplayTest;

namespace {

// The child of parent showing the picture, or null.
Node* childShowing(Node* parent, const std::string& picture) {
    for (Node* n : parent->getChildren())
        if (n->shownImageName() == picture) return n;
    return nullptr;
}

// One row of the table: the choices written to the shared state, then what the built scene must
// show.
struct KindCase {
    const char* name;
    int drinkKind, coffeeKind, coffeeTemperature, glassIndex;
    // Names the shared field that receives glassIndex; null in the coffee rows, which set no
    // glass.
    int GameSharedService::*glassField;
    const char* front; // the picture drawn over the liquid
    bool hasContainer;
    // Expected start height of the liquid, compared only when there is a container. For a picture
    // centred on its position, -80.75 is half of 161.5 below zero, which puts the top edge at 0.
    float emptyLevel;
    const char* surface; // hot coffee
    bool counterStrip;   // coffee stands on the counter
};

} // namespace

TEST_F(DisplayTest, TheDrinkIsRebuiltByItsKind) {
    // In the cola, juice and smoothie rows the front picture carries the glass number, but the
    // empty level follows no such pattern: cola glasses 2 and 7 share -99 while glass 4 has -40.
    const KindCase cases[] = {
        {"cola, glass 2", 800001, 0, 0, 2, &GameSharedService::colaGlassIndex, "zl_bz_bz_2.png", true, -99, nullptr,
         false},
        {"cola, glass 4", 800001, 0, 0, 4, &GameSharedService::colaGlassIndex, "zl_bz_bz_4.png", true, -40, nullptr,
         false},
        {"cola, glass 7", 800001, 0, 0, 7, &GameSharedService::colaGlassIndex, "zl_bz_bz_7.png", true, -99, nullptr,
         false},
        {"juice, glass 1", 800002, 0, 0, 1, &GameSharedService::juiceGlassIndex, "zl_bz_bz_1.png", true, -95, nullptr,
         false},
        {"juice, glass 6", 800002, 0, 0, 6, &GameSharedService::juiceGlassIndex, "zl_bz_bz_6.png", true, -30, nullptr,
         false},
        {"smoothie, cup 3", 800003, 0, 0, 3, &GameSharedService::smoothieCupIndex, "bz_bz_bl_3.png", true, 20, nullptr,
         false},
        // Iced coffee drains until its liquid's top (161.5 points tall) is at the glass's foot.
        {"iced coffee", 800000, 10003, 10006, 0, nullptr, "bz_dbz_bzq_1.png", true, -80.75f, nullptr, true},
        {"hot milk coffee", 800000, 10003, 10005, 0, nullptr, "bz_dbz_bzq_2.png", false, 0, "bz_dbz_milk1_2.png", true},
        {"hot black coffee", 800000, 10004, 10005, 0, nullptr, "bz_dbz_bzq_2.png", false, 0, "bz_dbz_milk2_2.png",
         true},
    };
    GameSharedService* shared = GameSharedService::getGameInstance();
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset a row would inherit the choices of the row before. The hot coffees
        // expect a null drinkImage and run right after the iced one, which has a container.
        shared->resetForNewDrink();
        shared->drinkKind = c.drinkKind;
        shared->coffeeKind = c.coffeeKind;
        shared->coffeeTemperature = c.coffeeTemperature;
        if (c.glassField) shared->*c.glassField = c.glassIndex;
        UnionDisplayScene* d = launch();
        ASSERT_NE(d, nullptr);
        Node* drink = d->getDrinkNode();
        EXPECT_EQ(drink->getContentSize(), Size(320, 480));
        EXPECT_EQ(drink->getPosition(), Vec2(160, 240));

        ASSERT_NE(d->getGlassFront(), nullptr);
        EXPECT_EQ(d->getGlassFront()->shownImageName(), c.front);
        // The front at 6 covers the container or coffee surface at 3 and leaves 4 and 5 free for
        // the lower decorations and their bitten copy.
        EXPECT_EQ(d->getGlassFront()->getZOrder(), 6);
        BeverageContainerSprite* glass = d->getBeverageContainer();
        EXPECT_EQ(glass != nullptr, c.hasContainer);
        if (glass) {
            EXPECT_EQ(glass->getParent(), drink);
            EXPECT_EQ(glass->getZOrder(), 3);
            // The cast compares the same base pointer the glass holds; a base's address can differ
            // from that of the whole object.
            EXPECT_EQ(glass->getDelegate(), static_cast<BeverageContainerSpriteDelegate*>(d));
            EXPECT_FLOAT_EQ(glass->getStartPositionY(), c.emptyLevel);
            // Only cola bubbles here.
            const bool bubbling = glass->getFirstBeverageSprite()->getChildrenCount() > 0;
            EXPECT_EQ(bubbling, c.drinkKind == 800001);
        }
        if (c.surface) {
            ASSERT_NE(d->getCoffeeSurface(), nullptr);
            EXPECT_EQ(d->getCoffeeSurface()->shownImageName(), c.surface);
            EXPECT_EQ(d->getCoffeeSurface()->getZOrder(), 3);
            // The height is a share of the screen's: 0.262 × 480 = 125.76 points.
            EXPECT_EQ(d->getCoffeeSurface()->getPosition(), Vec2(160, 0.262f * 480));
            EXPECT_EQ(shared->drinkImage, nullptr);
        } else {
            EXPECT_EQ(d->getCoffeeSurface(), nullptr);
        }
        Node* strip = childShowing(d->getBackgroundHolder(), "ui_makeslb1.png");
        EXPECT_EQ(strip != nullptr, c.counterStrip);
        if (strip) {
            EXPECT_EQ(strip->getZOrder(), 1);
            // Anchored at its bottom middle and placed at (160, 0), the strip stands centred on
            // the lower edge.
            EXPECT_EQ(strip->getAnchorPoint(), Vec2(0.5f, 0));
            EXPECT_EQ(strip->getPosition(), Vec2(160, 0));
        }
        Director::instance().end();
    }
}

TEST_F(DisplayTest, LayersAndDecorationsSitWhereTheyBelong) {
    GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkCola;
    UnionDisplayScene* d = launch();
    ASSERT_NE(d, nullptr);
    Scene* scene = Director::instance().getRunningScene();
    // Background, the scene's layer, the drink, the menus, the spare layer.
    const std::vector<Node*>& order = scene->getChildren();
    // This has to stop the test, because the indexing below would read past the end of a shorter
    // list. The menus and the spare layer are checked by this count alone.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], d->getBackgroundHolder());
    EXPECT_EQ(order[1], d);
    EXPECT_EQ(order[2], d->getDrinkLayer());
    EXPECT_EQ(d->getDrinkNode()->getParent(), d->getDrinkLayer());
    // Drink and doodle share a layer, so 1 against 100 keeps the doodle in front of everything
    // inside the drink, the upper decorations included.
    EXPECT_EQ(d->getDrinkNode()->getZOrder(), 1);
    EXPECT_EQ(d->getDoodleNode()->getParent(), d->getDrinkLayer());
    EXPECT_EQ(d->getDoodleNode()->getZOrder(), 100);

    ASSERT_NE(d->getLowerLayer(), nullptr);
    ASSERT_NE(d->getUpperLayer(), nullptr);
    EXPECT_EQ(d->getLowerLayer()->getParent(), d->getDrinkNode());
    // The order inside the drink is liquid 3, lower layer 4, bite target 5, glass front 6, upper
    // layer 9. A bite erases from the target alone, so the front and the upper decorations stay
    // whole.
    EXPECT_EQ(d->getLowerLayer()->getZOrder(), 4);
    EXPECT_FALSE(d->getLowerLayer()->isVisible()); // its copy is shown instead
    EXPECT_EQ(d->getUpperLayer()->getZOrder(), 9);
    EXPECT_TRUE(d->getUpperLayer()->isVisible());
    RenderTexture* bites = d->getBiteRenderTexture();
    ASSERT_NE(bites, nullptr);
    EXPECT_EQ(bites->getParent(), d->getDrinkNode());
    EXPECT_EQ(bites->getZOrder(), 5);
    EXPECT_EQ(bites->getContentSize(), Size(320, 480));
    EXPECT_EQ(bites->getPosition(), Vec2(160, 240));
    // The straw the straw scene put in the glass came along.
    EXPECT_NE(childShowing(d->getBeverageContainer(), "zl_xg_xg_1.png"), nullptr);
}

TEST_F(DisplayTest, AnUnknownKindShowsNoDrinkButTheButtonsWork) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->drinkKind = 123;
    PreparedDrinks::Layers layers = PreparedDrinks::decorationLayers("ui_bgh.jpg");
    // Run directly, because launch() would prepare a drink for the current kind and 123 has none.
    UnionDisplayScene* d = run(UnionDisplayScene::scene(layers.background, layers.lower, layers.upper));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getBeverageContainer(), nullptr);
    EXPECT_EQ(d->getGlassFront(), nullptr);
    untilButtonsAreIn();
    press(d->getDrinkItem());
    down(Vec2(160, 100));
    // Holding a finger down in drinking mode would empty a real glass; here there must be no sip
    // sound and no finished drink.
    seconds(1);
    up(Vec2(160, 100));
    EXPECT_EQ(count(takeAudio(), "audio play drink.mp3"), 0);
    EXPECT_FALSE(d->getIsDrinkFinished());
}

TEST_F(DisplayTest, NothingHandedOverStillBuilds) {
    GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkCola;
    UnionDisplayScene* d = run(UnionDisplayScene::scene(nullptr, nullptr, nullptr));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getBeverageContainer(), nullptr); // no glass in the shared state
    // The bite target exists even without a lower layer, so the bite below still plays its sound.
    EXPECT_NE(d->getBiteRenderTexture(), nullptr);
    untilButtonsAreIn();
    press(d->getEatItem());
    tap(Vec2(160, 300));
    EXPECT_EQ(count(takeAudio(), "audio play bite.mp3"), 1);
}

TEST_F(DisplayTest, TheScreenIsSavedBeforeTheButtonsComeIn) {
    GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkJuice;
    UnionDisplayScene* d = launch();
    ASSERT_NE(d, nullptr);
    std::vector<std::string> calls = takeCalls();
    EXPECT_EQ(count(calls, "showAD 0"), 1);
    EXPECT_EQ(count(calls, "loadChartBoost"), 1);
    EXPECT_EQ(count(calls, "saveScreenToTempFolder"), 0);

    // The screenshot is asked for while the menu still waits at x 480, 160 points past the right
    // edge, which keeps the buttons out of the picture.
    seconds(0.1f);
    calls = takeCalls();
    EXPECT_EQ(calls, std::vector<std::string>{"saveScreenToTempFolder " + writable("screen.png")});
    const Vec2 waiting = d->getShareMenu()->getPosition();
    EXPECT_EQ(waiting, Vec2(480, 432));
    EXPECT_FALSE(d->getDrawItem()->isVisible());
    // The waits add up to 0.1 + 0.5 + 0.6 + 0.5 = 1.7 seconds, the same time untilButtonsAreIn()
    // allows.
    seconds(0.5f);
    EXPECT_TRUE(std::filesystem::exists(writable("screen.png")));
    EXPECT_EQ(d->getShareMenu()->getPosition(), waiting); // not yet
    seconds(0.6f);
    EXPECT_TRUE(d->getDrawItem()->isVisible());
    seconds(0.5f);
    // In their places, the share row along the left edge.
    const Vec2 share = d->getShareMenu()->getPosition();
    EXPECT_FLOAT_EQ(share.y, 432);
    EXPECT_LT(share.x, 160);
    // Eat and drink mirror each other at x 38.4 and 281.6, both at y 364.8; the small tolerance
    // absorbs float rounding.
    EXPECT_LT(d->getEatItem()->getPosition().distance(Vec2(0.12f * 320, 0.76f * 480)), 1e-3f);
    EXPECT_LT(d->getDrinkItem()->getPosition().distance(Vec2(0.88f * 320, 0.76f * 480)), 1e-3f);
    EXPECT_EQ(d->getDrawItem()->getPosition(), Vec2(256, 432));
    // Every share button on screen, none under the draw button.
    for (Node* item : d->getShareMenu()->getChildren()) {
        // The box is in the menu's space, so the menu's position is added to get screen points.
        // The right limit is 256 - 30 = 226, left of the draw button's centre.
        const Rect box = item->boundingBox();
        EXPECT_GE(share.x + box.origin.x, 0);
        EXPECT_LE(share.x + box.origin.x + box.size.width, 256 - 30);
    }
    seconds(3);
    EXPECT_EQ(count(takeCalls(), "saveScreenToTempFolder"), 0); // once per entry
}
