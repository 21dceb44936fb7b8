/*
 * Checks two selection scenes in which a tap moves a single mark and makes the next button
 * visible. The fruit test follows the choice into the scene that is built next, while the smoothie
 * test reads it from the shared game state. Fruits are numbered from 1 and smoothie bases from 0.
 */
#include "tests/choice/SceneFixture.h"

#include "choice/fruit/FT_FruitSelectScene.h"
#include "choice/smoothie/SM_SelectMaterial.h"
#include "engine/render/Sprite.h"

using namespace eng;
using choice_test::SceneTest;

namespace {
// Recognises a mark by its image name and looks at direct children only, so a mark nested deeper
// would not be counted.
int checkMarksOn(Node* fruit) {
    int n = 0;
    for (Node* child : fruit->getChildren())
        if (child->shownImageName() == "ui_dgt.png") ++n;
    return n;
}
} // namespace

TEST_F(SceneTest, FruitLeavesOneCheckMarkAndHandsItsNumberOn) {
    run(FT_FruitSelectScene::scene());
    auto* layer = layerOf<FT_FruitSelectScene>();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->getNextItem()->isVisible());
    // The shrunk menu keeps its two columns centred on the screen.
    const Vec2 left = centreOf(layer->getFruitItem(1)), right = centreOf(layer->getFruitItem(2));
    // Two centres mirrored about the middle of a 320-point screen, x = 160, add up to 320.
    EXPECT_NEAR(left.x + right.x, 320, 0.01f);

    tap(centreOf(layer->getFruitItem(3)));
    tap(centreOf(layer->getFruitItem(6)));
    int marks = 0;
    // Counts over the whole menu, so a mark left behind on fruit 3 would make the total 2.
    for (unsigned f = 1; f <= FT_FruitSelectScene::kFruitCount; ++f) marks += checkMarksOn(layer->getFruitItem(f));
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(checkMarksOn(layer->getFruitItem(6)), 1);
    EXPECT_TRUE(layer->getNextItem()->isVisible());
    seconds(0.3f);
    EXPECT_EQ(layer->getCheckMark()->getOpacity(), 255);

    tap(centreOf(layer->getNextItem()));
    // Must hold before the next line, which reads the first recorded build.
    ASSERT_EQ(builds("FT_SqueezeJuiceScene"), 1u);
    EXPECT_EQ(built()["FT_SqueezeJuiceScene"][0].juiceIndex, 6u);
}

TEST_F(SceneTest, SmoothieBaseIsTheButtonNumberAndTheMarkerMovesToIt) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    run(SM_SelectMaterial::scene());
    auto* layer = layerOf<SM_SelectMaterial>();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getMarker(), nullptr);
    EXPECT_EQ(layer->getBase(), SM_SelectMaterial::kNone);
    EXPECT_FALSE(layer->getMarker()->isVisible());
    EXPECT_FALSE(layer->getNextItem()->isVisible());
    // The button at (0.75 w, 0.3 h) is the fourth base.
    for (int base : {3, 0, 2, 1}) {
        // Base 0 is tapped after base 3, so a zero must count as a real choice and replace the
        // earlier one.
        SCOPED_TRACE(base);
        MenuItem* item = layer->getBaseItem(base);
        tap(centreOf(item));
        EXPECT_EQ(shared->smoothieFlavour, base);
        EXPECT_EQ(layer->getMarker()->getParent(), item);
        EXPECT_TRUE(layer->getMarker()->isVisible());
        EXPECT_TRUE(layer->getNextItem()->isVisible());
    }
    // On the 320 × 480 screen this is the point (240, 144).
    EXPECT_EQ(layer->getBaseItem(3)->getPosition(), Vec2(0.75f * 320, 0.3f * 480));
}
