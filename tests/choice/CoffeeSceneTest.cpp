/*
 * Plays through the coffee choice with real taps and checks the shared game state beside what is
 * shown. Choosing a kind reveals the temperatures, and choosing a temperature reveals the next
 * button. Each marker is reparented to the button that was tapped, so its parent tells which
 * choice is current.
 */
#include "tests/choice/SceneFixture.h"

#include "choice/coffee/CF_SelectCoffeeType.h"
#include "engine/render/Sprite.h"

using namespace eng;
using choice_test::SceneTest;

// The whole choice, tapped as a child would: the stored values are the
// buttons' tags, and a new coffee asks for its temperature again.
TEST_F(SceneTest, CoffeeStoresTheButtonTagsAndAsksForTheTemperatureAgainAfterANewKind) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    run(CF_SelectCoffeeType::scene());
    auto* layer = layerOf<CF_SelectCoffeeType>();
    ASSERT_NE(layer, nullptr);
    MenuItem* kind1 = layer->getButton(10003);
    MenuItem* kind2 = layer->getButton(10004);
    MenuItem* hot = layer->getButton(10005);
    MenuItem* cold = layer->getButton(10006);
    Sprite* kindMarker = layer->getKindMarker();
    Sprite* temperatureMarker = layer->getTemperatureMarker();
    MenuItem* next = layer->getNextItem();
    // Stops here if a lookup failed, since the pointers are dereferenced from now on.
    ASSERT_TRUE(kind1 && kind2 && hot && cold && kindMarker && temperatureMarker && next);
    EXPECT_FALSE(hot->isVisible());
    EXPECT_FALSE(cold->isVisible());
    EXPECT_FALSE(next->isVisible());
    // The marker belongs to no button until the first tap.
    EXPECT_EQ(kindMarker->getParent(), nullptr);

    tap(centreOf(kind1));
    EXPECT_EQ(shared->coffeeKind, 10003);
    EXPECT_EQ(kindMarker->getParent(), kind1);
    EXPECT_TRUE(kindMarker->isVisible());
    // The position is in the button's own coordinates, because the marker is now its child.
    EXPECT_EQ(kindMarker->getPosition(),
              Vec2(0.48f * kind1->getContentSize().width, 0.4f * kind1->getContentSize().height));
    EXPECT_TRUE(hot->isVisible());
    EXPECT_TRUE(cold->isVisible());
    EXPECT_FALSE(next->isVisible());
    // The temperatures fade in over a second.
    seconds(0.5f);
    // Halfway through the fade, after 30 of 60 frames, so the opacity must have left 0 and not yet
    // reached 255.
    EXPECT_GT(hot->getOpacity(), 0);
    EXPECT_LT(cold->getOpacity(), 255);
    seconds(0.5f);
    EXPECT_EQ(hot->getOpacity(), 255);
    EXPECT_EQ(cold->getOpacity(), 255);

    tap(centreOf(hot));
    EXPECT_EQ(shared->coffeeTemperature, 10005);
    EXPECT_EQ(temperatureMarker->getParent(), hot);
    EXPECT_TRUE(temperatureMarker->isVisible());
    EXPECT_TRUE(next->isVisible());

    // A new kind hides the temperature marker and the next button, yet the stored temperature
    // stays 10005. Visibility, not the stored value, shows that a new answer is needed.
    tap(centreOf(kind2));
    EXPECT_EQ(shared->coffeeKind, 10004);
    EXPECT_EQ(kindMarker->getParent(), kind2);
    EXPECT_FALSE(temperatureMarker->isVisible());
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(shared->coffeeTemperature, 10005); // kept until a temperature is picked again

    tap(centreOf(hot));
    EXPECT_TRUE(temperatureMarker->isVisible());
    EXPECT_TRUE(next->isVisible());
    // Changing only the temperature moves its marker and leaves the kind alone.
    tap(centreOf(cold));
    EXPECT_EQ(shared->coffeeTemperature, 10006);
    EXPECT_EQ(temperatureMarker->getParent(), cold);
    EXPECT_EQ(shared->coffeeKind, 10004);
}
