/*
 * Starts the straw-choosing scenes by name, picks straws by handing their layer hand-made cells,
 * and checks the picture, the position and the hand-over to the next scene. A straw becomes a
 * child of the drink, so moving the drink to another scene moves the straw too. The drink leaves
 * through a field of the GameSharedService singleton, which outlives a scene and therefore has to
 * be reset between runs.
 */
#include "tests/choice/ChoiceFixture.h"

#include "choice/straw/StrawSelectSceneBase.h"
#include "engine/render/Sprite.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

#include <string>

using namespace eng;
using choice_test::ChoiceTest;

namespace {

struct StrawCase {
    const char* scene;
    // A fraction above 1 places the straw's position over the drink's top edge: 1.3 on a drink 200
    // high gives y = 260.
    Vec2 left, right; // fractions of the drink's size
    // A pointer to member lets one loop clear and read whichever shared field the scene uses.
    Node* GameSharedService::*storedIn;
    bool bubbling; // restarted on entry
};

StrawSelectSceneBase* strawLayer() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<StrawSelectSceneBase*>(n)) return layer;
    return nullptr;
}

// The tag alone tells the callback which straw was picked, so a bare item stands for a tapped
// cell.
MenuItem* strawCell(int n) {
    MenuItem* cell = MenuItem::create();
    cell->setTag(StrawSelectSceneBase::kStrawTagBase + n);
    return cell;
}

bool holdsPicture(Node* parent, const std::string& name) {
    for (Node* n : parent->getChildren())
        if (n->shownImageName() == name) return true;
    return false;
}

} // namespace

TEST_F(ChoiceTest, StrawsUpToTwentyTwoStandLeftTheOthersRight) {
    const StrawCase cases[] = {
        {"CA_SelectSuctionTubesScene", Vec2(0.3f, 0.9f), Vec2(0.66f, 0.9f), &GameSharedService::drinkImage, true},
        {"FT_SelectSuctionTubesScene", Vec2(0.3f, 0.9f), Vec2(0.66f, 0.9f), &GameSharedService::juiceDrinkImage, false},
        {"SM_SelectSuctionTubesScene", Vec2(0.3f, 1.3f), Vec2(0.7f, 1.3f), &GameSharedService::drinkImage, false},
    };
    GameSharedService* shared = GameSharedService::getGameInstance();
    for (const StrawCase& c : cases) {
        SCOPED_TRACE(c.scene);
        run(SceneRegistry::buildForLaunch(c.scene));
        StrawSelectSceneBase* layer = strawLayer();
        ASSERT_NE(layer, nullptr);
        auto* drink = dynamic_cast<BeverageContainerSprite*>(layer->getDrinkNode());
        ASSERT_NE(drink, nullptr);
        // The bubbles are children of the liquid's sprite, so their count shows whether they were
        // restarted.
        EXPECT_EQ(drink->getFirstBeverageSprite()->getChildrenCount(), c.bubbling ? 35u : 0u);
        EXPECT_FALSE(layer->getNextItem()->isVisible());

        layer->selectCellInScrollItemMenuCallFunc(strawCell(22));
        Sprite* straw = layer->getPickedSprite();
        ASSERT_NE(straw, nullptr);
        EXPECT_EQ(straw->getParent(), drink);
        const Size d = drink->getContentSize();
        // Positions are in the drink's own space: on a drink of 100 by 200, fractions 0.3 and 0.9
        // give (30, 180).
        EXPECT_EQ(straw->getPosition(), Vec2(c.left.x * d.width, c.left.y * d.height));
        EXPECT_EQ(straw->shownImageName(), "zl_xg_xg_22.png");
        EXPECT_TRUE(layer->getNextItem()->isVisible());

        // 23 is the first number on the right-hand side, next to 22 as the last on the left.
        layer->selectCellInScrollItemMenuCallFunc(strawCell(23));
        EXPECT_EQ(layer->getPickedSprite(), straw); // the same straw, another picture
        EXPECT_EQ(straw->getPosition(), Vec2(c.right.x * d.width, c.right.y * d.height));
        EXPECT_EQ(straw->shownImageName(), "zl_xg_xg_23.png");

        // Next hands the glass on; the display scene, built at once, takes it.
        Node* content = drink->getParent();
        // Cleared first, so the check below passes only if the swap itself stores the glass.
        shared->*c.storedIn = nullptr;
        layer->swapToNextScene(nullptr);
        EXPECT_EQ(shared->*c.storedIn, drink);
        EXPECT_NE(drink->getParent(), content);
        EXPECT_EQ(straw->getParent(), drink); // the straw goes with it
        Director::instance().end();
        shared->resetForNewDrink();
    }
}

TEST_F(ChoiceTest, StrawSceneDrawsTheReceivedLayersAroundTheGlass) {
    run(SceneRegistry::buildForLaunch("SM_SelectSuctionTubesScene"));
    StrawSelectSceneBase* layer = strawLayer();
    ASSERT_NE(layer, nullptr);
    Node* content = layer->getDrinkNode()->getParent();
    ASSERT_NE(content, nullptr);
    // Background, second background, glass, lower decorations, cup front, upper decorations.
    std::vector<int> z;
    for (Node* n : content->getChildren()) z.push_back(n->getZOrder());
    EXPECT_EQ(z, (std::vector<int>{0, 1, 1, 2, 3, 4}));
    // Index 1 is the first of the two children at z 1, so the glass is drawn before its neighbour
    // at that level.
    EXPECT_EQ(content->getChildren()[1], layer->getDrinkNode());
    // Never picked: the front of cup 1.
    EXPECT_TRUE(holdsPicture(content, "bz_bz_bl_1.png"));
    Director::instance().end();
    GameSharedService::getGameInstance()->resetForNewDrink();
}

TEST_F(ChoiceTest, AStrawSceneWithoutAGlassOrLayersStillWorks) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->resetForNewDrink();
    // After the reset there is no drink to receive, and build, unlike buildForLaunch in the tests
    // above, leaves the scene without one.
    run(SceneRegistry::build("FT_SelectSuctionTubesScene"));
    StrawSelectSceneBase* layer = strawLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getDrinkNode(), nullptr);
    layer->selectCellInScrollItemMenuCallFunc(strawCell(30));
    ASSERT_NE(layer->getPickedSprite(), nullptr);
    EXPECT_TRUE(layer->getNextItem()->isVisible());
    layer->swapToNextScene(nullptr);
    EXPECT_EQ(shared->juiceDrinkImage, nullptr);
    Director::instance().end();
}
