#include "making/coffee/CF_FillingCoffeeCupScene.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/pour/KWPourOutAccelerateSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/GameSharedService.h"
#include "tests/choice/ChoiceFixture.h"

namespace {

using choice_test::ChoiceTest;

class CoffeeFilling : public ChoiceTest {
protected:
    CF_FillingCoffeeCupScene* open(int temperature) {
        GameSharedService::getGameInstance()->coffeeTemperature = temperature;
        run(CF_FillingCoffeeCupScene::scene());
        for (eng::Node* child : stage()->getChildren())
            if (auto* layer = dynamic_cast<CF_FillingCoffeeCupScene*>(child)) return layer;
        return nullptr;
    }
    // The jug has slid in, then the child taps it.
    static void pourWith(CF_FillingCoffeeCupScene* s, KWPourOutAccelerateSprite* jug) {
        ASSERT_NE(jug, nullptr);
        seconds(0.4f);
        s->startPourOut(jug);
    }
};

// Iced coffee: the first jug stops exactly once at half height, the second
// pours on from there; then the scoop comes, counts once within 0.45 of the
// cup's width, and four cubes float above the liquid.
TEST_F(CoffeeFilling, ColdCoffeePausesOnceAtHalfThenTakesIce) {
    CF_FillingCoffeeCupScene* s = open(10006);
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->isHot());
    pourWith(s, s->getFirstJug());
    BeverageContainerSprite* coffee = s->getBeverageContainer();
    ASSERT_NE(coffee, nullptr);
    seconds(10);
    const float half = coffee->fillDistance() / 2;
    EXPECT_FLOAT_EQ(coffee->getFillCounter(), half);
    EXPECT_EQ(s->getFirstJug(), nullptr);
    ASSERT_NE(s->getSecondJug(), nullptr);
    EXPECT_FALSE(s->getIceTool()->isVisible());

    pourWith(s, s->getSecondJug());
    frames(3);
    EXPECT_GT(coffee->getFillCounter(), half); // on from half, not from the bottom
    seconds(10);
    EXPECT_EQ(s->getSecondJug(), nullptr);
    EXPECT_EQ(s->getPourStream(), nullptr);
    KWTouchableSprite* scoop = s->getIceTool();
    EXPECT_TRUE(scoop->isVisible());
    seconds(0.5f);
    EXPECT_TRUE(scoop->isTouchEnabled());
    EXPECT_FALSE(s->getNextItem()->isVisible());

    s->didMoveSprite(scoop); // still far above the glass
    EXPECT_TRUE(scoop->isTouchEnabled());
    scoop->setPosition(coffee->getPosition());
    s->didMoveSprite(scoop);
    EXPECT_FALSE(scoop->isTouchEnabled());
    EXPECT_TRUE(s->getNextItem()->isVisible());
    s->didMoveSprite(scoop); // a second close move delivers nothing more
    seconds(2);
    int cubes = 0;
    for (int tag = 10001; tag <= 10004; ++tag) {
        eng::Node* cube = coffee->getChildByTag(tag);
        ASSERT_NE(cube, nullptr) << tag;
        EXPECT_EQ(cube->getZOrder(), CF_FillingCoffeeCupScene::kCubeZOrder);
        ++cubes;
    }
    EXPECT_EQ(cubes, 4);
    EXPECT_EQ(coffee->getChildByTag(10005), nullptr);
}

// Hot coffee: the coffee picture does not move during the first pour, rises
// with the second, and the scoop never shows.
TEST_F(CoffeeFilling, HotCoffeeRisesOnlyWithTheSecondJugAndTakesNoIce) {
    CF_FillingCoffeeCupScene* s = open(10005);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isHot());
    pourWith(s, s->getFirstJug());
    eng::Sprite* coffee = s->getHotCoffeeSprite();
    ASSERT_NE(coffee, nullptr);
    const eng::Vec2 start = coffee->getPosition();
    seconds(1);
    EXPECT_EQ(coffee->getPosition(), start);
    seconds(1.1f);
    EXPECT_EQ(coffee->getPosition(), start);
    EXPECT_EQ(coffee->getOpacity(), 255);
    ASSERT_NE(s->getSecondJug(), nullptr);
    EXPECT_FALSE(s->getNextItem()->isVisible());

    pourWith(s, s->getSecondJug());
    seconds(1.6f);
    EXPECT_GT(coffee->getPosition().y, start.y);
    EXPECT_TRUE(s->getNextItem()->isVisible());
    EXPECT_FALSE(s->getIceTool()->isVisible());
    seconds(2);
    EXPECT_FALSE(s->getIceTool()->isVisible());
}

} // namespace
