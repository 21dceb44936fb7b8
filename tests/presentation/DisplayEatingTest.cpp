#include "tests/presentation/DisplayFixture.h"

#include "engine/scene/Scene.h"
#include "fixtures/PreparedDrinks.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"

using namespace eng;
using display_test::DisplayTest;

namespace {

const Vec2 kLowerCream(160, 330), kUpperSticker(160, 110), kGlass(110, 160);

} // namespace

// A juice glass (no bubbles: the frames stay still) with a cream above it
// in the lower decorations and a sticker on its front in the upper ones.
TEST_F(DisplayTest, BitesEraseTheLowerDecorationsOnlyAndCrumbsGoAway) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->drinkKind = GameSharedService::kDrinkJuice;
    shared->juiceGlassIndex = 1;
    BeverageContainerSprite* glass = PreparedDrinks::fullJuiceGlass(1);
    ASSERT_NE(glass, nullptr);
    glass->setPosition(160, 144);
    shared->juiceDrinkImage = glass;
    PreparedDrinks::Layers layers = PreparedDrinks::decoratedLayers(
        "ui_ytbg3.jpg", {{"zl_cream_cream_3.png", kLowerCream}}, {{"zl_tz_tz_2.png", kUpperSticker}});
    UnionDisplayScene* d = run(UnionDisplayScene::scene(layers.background, layers.lower, layers.upper));
    ASSERT_NE(d, nullptr);
    seconds(3); // buttons in, the opening sparkle over
    press(d->getEatItem());
    takeAudio();
    const Image before = frame();
    ASSERT_FALSE(before.empty());

    for (Vec2 at : {kLowerCream, kUpperSticker, kGlass}) {
        tap(at);
        EXPECT_EQ(particleSystemsIn(d->getDrinkNode()), 1) << "crumbs at the bite";
        seconds(1.5f);
    }
    EXPECT_EQ(particleSystemsIn(d->getDrinkNode()), 0) << "crumbs remove themselves";
    EXPECT_EQ(count(takeAudio(), "audio play bite.mp3"), 3);

    const Image after = frame();
    const int side = 15; // inside the mouth's 44-point shape
    EXPECT_GT(differingPixels(before, after, kLowerCream, side), (2 * side) * (2 * side) * 4 / 2)
        << "the cream is bitten";
    EXPECT_EQ(differingPixels(before, after, kUpperSticker, side), 0) << "the sticker above the glass is whole";
    EXPECT_EQ(differingPixels(before, after, kGlass, side), 0) << "the glass is whole";
}
