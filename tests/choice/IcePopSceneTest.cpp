/*
 * Checks the two ice pop selection scenes, where a picked cell's tag becomes a number counted from
 * 1 in the shared game state and a picture on a common base sprite. The base collects the mould,
 * its front and the stick, and is handed as one node to the following scene. Apart from one pick
 * made through the real grid, the tests ask the layer for a cell and pass it straight to the
 * layer's callback.
 */
#include "tests/choice/SceneFixture.h"

#include "choice/icepop/IM_SelectIceStickScene.h"
#include "choice/icepop/IM_SelectModleScene.h"
#include "engine/render/Sprite.h"

#include <string>

using namespace eng;
using choice_test::SceneTest;

namespace {
// Returns the names in child order. The stick test relies on that order to tell what is drawn in
// front of what.
std::vector<std::string> picturesOn(Node* base) {
    std::vector<std::string> out;
    for (Node* n : base->getChildren()) out.push_back(n->shownImageName());
    return out;
}
} // namespace

// Cells 10000 … 10003 are moulds 1 … 4; a second pick changes the picture
// of the same mould.
TEST_F(SceneTest, MouldCellsGiveMouldsOneToFour) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    run(IM_SelectModleScene::scene());
    auto* layer = layerOf<IM_SelectModleScene>();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getMouldBase(), nullptr);
    EXPECT_FALSE(layer->getMouldBase()->isVisible());
    EXPECT_FALSE(layer->getNextItem()->isVisible());

    // The first pick through the grid itself.
    layer->selectModleMenuItemCallFunc(nullptr);
    seconds(0.4f);
    std::vector<MenuItem*> cells = choice_test::cellsOf(openGrid());
    ASSERT_EQ(cells.size(), 4u);
    // The second cell has tag 10001, so the stored mould is 2. The pick also has to close the grid
    // and reveal the base and the next button, both hidden until now.
    tap(centreOf(cells[1]));
    seconds(0.4f);
    EXPECT_EQ(openGrid(), nullptr);
    EXPECT_EQ(shared->iceMouldIndex, 2);
    Sprite* mould = layer->getMouldSprite();
    ASSERT_NE(mould, nullptr);
    EXPECT_EQ(mould->getParent(), layer->getMouldBase());
    EXPECT_TRUE(layer->getMouldBase()->isVisible());
    EXPECT_TRUE(layer->getNextItem()->isVisible());

    // The remaining picks skip the pop-up. Index 3, for example, gives tag 10003, mould 4 and the
    // picture ending in 4, on the same sprite as the first pick; a new sprite would leave two
    // moulds on the base.
    for (int i = 0; i < IM_SelectModleScene::kMouldCount; ++i) {
        SCOPED_TRACE(i);
        MenuItem* cell = layer->itemInScrollViewAtIndex(nullptr, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTag(), 10000 + i);
        layer->menuCallback(cell);
        EXPECT_EQ(shared->iceMouldIndex, i + 1);
        EXPECT_EQ(layer->getMouldSprite(), mould);
        EXPECT_EQ(mould->shownImageName(), "ice_maker_mxt_mxt_" + std::to_string(i + 1) + ".png");
    }
}

// The maker scene takes the base over, mould and all, and it lives on in
// that scene once this one is gone.
TEST_F(SceneTest, MouldBaseGoesOnToTheMakerScene) {
    run(IM_SelectModleScene::scene());
    auto* layer = layerOf<IM_SelectModleScene>();
    ASSERT_NE(layer, nullptr);
    layer->menuCallback(layer->itemInScrollViewAtIndex(nullptr, 2));
    // The base is fetched now because the layer will be gone after the transition. Reading it
    // afterwards works only because the maker scene has become its parent.
    Sprite* base = layer->getMouldBase();
    layer->nextMenu(nullptr);
    ASSERT_EQ(builds("IM_IceMakerScene"), 1u);
    EXPECT_EQ(built()["IM_IceMakerScene"][0].mould, base);
    // Long enough for the transition to end and the old scene to be released.
    seconds(0.6f);
    ASSERT_EQ(layerOf<IM_SelectModleScene>(), nullptr); // gone
    EXPECT_EQ(base->getParent(), stage());
    EXPECT_EQ(picturesOn(base), (std::vector<std::string>{"ice_maker_mxt_mxt_3.png"}));
}

// Cells 90000 … 90029 are sticks 1 … 30; the stick stands between the
// mould and its front.
TEST_F(SceneTest, SticksOneToThirtyStandBetweenTheMouldAndItsFront) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Set before the scene is built, since the scene chooses the pictures of mould and front from
    // it.
    shared->iceMouldIndex = 2;
    run(IM_SelectIceStickScene::scene());
    auto* layer = layerOf<IM_SelectIceStickScene>();
    ASSERT_NE(layer, nullptr);
    Sprite* base = layer->getMouldBase();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(picturesOn(base), (std::vector<std::string>{"ice_maker_mxt_mxt_2.png", "ice_maker_mxt_mjyl_mjyl_2.png"}));
    EXPECT_FALSE(layer->getNextItem()->isVisible());

    Sprite* stick = nullptr;
    // Runs from stick 30 down to 1, so the highest number is also the pick that creates the stick
    // sprite.
    for (int i = IM_SelectIceStickScene::kStickCount - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        MenuItem* cell = layer->itemInScrollViewAtIndex(nullptr, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTag(), 90000 + i);
        layer->menuCallback(cell);
        EXPECT_EQ(shared->iceStickIndex, i + 1);
        // Remembers the sprite of the first pick; later picks may change only its picture.
        if (!stick) stick = layer->getStickSprite();
        ASSERT_NE(stick, nullptr);
        EXPECT_EQ(layer->getStickSprite(), stick);
        EXPECT_EQ(stick->shownImageName(), "ice_maker_mxt_gzt_gzt_" + std::to_string(i + 1) + ".png");
        // The stick is added after the front but must be listed before it. Its z-order of 2 puts
        // it there, so the front covers it.
        if (i == IM_SelectIceStickScene::kStickCount - 1) {
            EXPECT_EQ(shared->iceStickIndex, 30);
            EXPECT_EQ(picturesOn(base),
                      (std::vector<std::string>{"ice_maker_mxt_mxt_2.png", "ice_maker_mxt_gzt_gzt_30.png",
                                                "ice_maker_mxt_mjyl_mjyl_2.png"}));
        }
    }
    EXPECT_EQ(stick->getParent(), base);
    EXPECT_EQ(stick->getZOrder(), 2);
    EXPECT_TRUE(layer->getNextItem()->isVisible());

    layer->next(nullptr);
    ASSERT_EQ(builds("IM_MachineWorkScene"), 1u);
    EXPECT_EQ(built()["IM_MachineWorkScene"][0].mould, base);
}
