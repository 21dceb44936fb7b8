/*
 * Plays the blender scene through touches, tilt readings and passing frames, and checks what is
 * shown, what can be pressed and which sounds were played. The stages unlock one another: ice let
 * go below a line brings the milk carton, the poured milk brings the lid, the closed lid wakes the
 * knob, and the finished blend brings the next button. A test of a late stage therefore plays the
 * earlier ones first, with waits that outlast their animations.
 */
#include "tests/making/JuiceSmoothieFixture.h"

#include "choice/cup/SM_SelectCupScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/ui/MenuItem.h"
#include "making/blender/SM_SqueezeJuiceScene.h"
#include "props/pour/KWPourOutAccelerateSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/GameSharedService.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/languages/RVLanguages.h"
#include "shell/navigation/SceneRegistry.h"

using namespace eng;
using juice_smoothie_test::JuiceSmoothieTest;

namespace {

class BlenderTest : public JuiceSmoothieTest {
protected:
    // The flavour is stored before the scene is built, since the pictures are picked from it. The
    // wait lets callers find the ice at its resting place.
    SM_SqueezeJuiceScene* open(int flavour = 0) {
        GameSharedService::getGameInstance()->smoothieFlavour = flavour;
        run(SM_SqueezeJuiceScene::scene());
        seconds(0.4f); // the ice slides in
        return layerOf<SM_SqueezeJuiceScene>();
    }
    // A drag that begins away from the ice (any touch drags it) and moves
    // the ice to `y`, a fraction of the box, in a few moves, then lets go.
    static void dragIceTo(SM_SqueezeJuiceScene* scene, float y) {
        Node* layer = scene->getIceTool()->getParent();
        const Vec2 from = layer->convertToWorldSpace(Vec2(40, 100));
        // The drag carries a distance, not a target: from rest at 345.6 to y = 0.5 the ice must
        // move 240 - 345.6 = -105.6 points, so the finger goes from 100 to -5.6 in the layer.
        const float dy = y * 480 - scene->getIceTool()->getPosition().y;
        const Vec2 to = layer->convertToWorldSpace(Vec2(40 + 20, 100 + dy));
        auto& d = TouchDispatcher::instance();
        d.touchDown(0, from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            d.touchMove(0, from + (to - from) * (i / 4.0f));
            frames(1);
        }
        // It followed the finger; the last bit exact, to try the line itself.
        Sprite* ice = scene->getIceTool();
        // Ice that has been used no longer takes touches and stays put, so its position is neither
        // checked nor forced. A test can thus drag spent ice and see that nothing happens.
        if (scene->getIceTool()->isTouchEnabled()) {
            EXPECT_NEAR(ice->getPosition().y, y * 480, 0.01f);
            // For y = 0.7 the ice belongs exactly on 336, and rounding in the added moves could
            // tip it to either side of the line. This has to come before the lift, which decides
            // the outcome.
            ice->setPosition(ice->getPosition().x, y * 480);
        }
        d.touchUp(0, to);
        frames(1);
    }
    static std::string hintText(SM_SqueezeJuiceScene* scene) {
        return scene->getMessageSprite()->getLabel()->getString();
    }
    static std::string text(const char* key) { return RVSupports::RVLanguages::curLanguages()->valueForString(key); }
};

} // namespace

// The line lies at 0.7 * 480 = 336 and is itself still too high: 0.705 gives 338.4 and the ice
// returns, 0.69 gives 331.2 and it counts.
TEST_F(BlenderTest, IceCountsOnlyWhenLetGoBelowTheLineElseItReturns) {
    SM_SqueezeJuiceScene* scene = open();
    ASSERT_NE(scene, nullptr);
    Sprite* ice = scene->getIceTool();
    ASSERT_TRUE(ice->isVisible());
    EXPECT_TRUE(scene->getMessageSprite()->isVisible());
    EXPECT_EQ(hintText(scene), text("put_ice_into_machine"));
    const Vec2 rest(160, 0.72f * 480);
    EXPECT_EQ(ice->getPosition(), rest);

    // At the line and above it the ice goes back and can be dragged again.
    for (float y : {0.7f, 0.9f, 0.705f}) {
        SCOPED_TRACE(y);
        const int clicks = heard("audio play sub_button.wav");
        dragIceTo(scene, y);
        EXPECT_EQ(heard("audio play sub_button.wav"), clicks + 1);
        // Only one frame has run since the lift, so the ice must be back at once, not on a slow
        // slide.
        EXPECT_EQ(ice->getPosition(), rest);
        EXPECT_TRUE(scene->getIceTool()->isTouchEnabled());
        EXPECT_EQ(scene->getMilkCarton(), nullptr);
    }

    dragIceTo(scene, 0.69f);
    EXPECT_FALSE(scene->getIceTool()->isTouchEnabled());
    EXPECT_NE(ice->getPosition(), rest); // stays where it was let go, fading
    ASSERT_NE(scene->getMaterialWithIceSprite(), nullptr);
    EXPECT_EQ(scene->getMaterialWithIceSprite()->shownImageName(), "jbj_cm_2.png");
    ASSERT_NE(scene->getMilkCarton(), nullptr);
    EXPECT_EQ(hintText(scene), text("pour_milk_into_machine"));
    seconds(0.4f);
    EXPECT_EQ(ice->getOpacity(), 0);
    EXPECT_EQ(scene->getMaterialSprite()->getOpacity(), 0);
    EXPECT_EQ(scene->getMaterialWithIceSprite()->getOpacity(), 255);
    EXPECT_EQ(scene->getMilkCarton()->getPosition(), Vec2(160, 0.72f * 480));
    EXPECT_EQ(scene->getMessageSprite()->getOpacity(), 255);

    // The ice is done with: another drag neither moves it nor clicks.
    const int clicks = heard("audio play sub_button.wav");
    const Vec2 left = ice->getPosition();
    dragIceTo(scene, 0.5f);
    EXPECT_EQ(ice->getPosition(), left);
    EXPECT_EQ(heard("audio play sub_button.wav"), clicks);
}

TEST_F(BlenderTest, MilkPoursOnATapOnTheCartonThenTheLidClosesAndTheKnobWakes) {
    SM_SqueezeJuiceScene* scene = open();
    dragIceTo(scene, 0.5f);
    seconds(0.4f);
    KWPourOutAccelerateSprite* carton = scene->getMilkCarton();
    ASSERT_NE(carton, nullptr);
    EXPECT_TRUE(carton->isTouchEnabled());
    EXPECT_TRUE(carton->getAccelerometerStatu());
    EXPECT_NE(carton->getTipSprite(), nullptr); // the rocking arrow
    EXPECT_FALSE(scene->getPushItem()->isEnabled());

    // The point lies 30 points outside the carton's lower left corner. Waiting 1.5 s outlasts the
    // 1.2 s allowed for a full tilt below, so a wrongly started pour would show in the angle and
    // the sound.
    tap(carton->convertToWorldSpace(Vec2(-30, -30))); // beside it
    seconds(1.5f);
    EXPECT_FLOAT_EQ(carton->getRotation(), 0);
    EXPECT_EQ(heard("audio play pour_water.mp3"), 0);

    tap(centreOf(carton));
    tap(centreOf(carton));
    seconds(1.2f);                                        // 120 degrees at 100 a second
    EXPECT_EQ(heard("audio play pour_water.mp3 id="), 1); // once, not looping
    EXPECT_FALSE(carton->isTouchEnabled());
    EXPECT_FALSE(carton->getAccelerometerStatu());
    EXPECT_FLOAT_EQ(carton->getRotation(), SM_SqueezeJuiceScene::kMilkPourAngle);
    ASSERT_NE(scene->getMilkStream(), nullptr);
    EXPECT_TRUE(scene->getMilkStream()->isVisible());
    ASSERT_NE(scene->getMilkInJarSprite(), nullptr);

    // About 3.2 s after the tap the carton and stream are gone and the lid is on its way. The knob
    // stays off until the lid has landed, or the player could blend in an open jar.
    seconds(2.0f);
    EXPECT_EQ(scene->getMilkCarton(), nullptr);
    EXPECT_EQ(scene->getMilkStream(), nullptr);
    EXPECT_FLOAT_EQ(scene->getMilkInJarSprite()->getPosition().y, 0.35f * 480);
    EXPECT_TRUE(scene->getLid()->isVisible());
    EXPECT_FALSE(scene->getPushItem()->isEnabled());
    // From tap to waking knob this makes 1.2 + 2.0 + 1.0 = 4.2 s, which is why other tests wait
    // 4.3 s after tapping the carton.
    seconds(1.0f);
    EXPECT_EQ(scene->getLid()->getPosition(), Vec2(160, 0.62f * 480));
    EXPECT_TRUE(scene->getPushItem()->isEnabled());
    EXPECT_EQ(hintText(scene), text("press_the_button_on_machine"));
    seconds(0.4f);
    EXPECT_EQ(scene->getMessageSprite()->getPosition(), Vec2(160, 0.8f * 480));
}

TEST_F(BlenderTest, KnobBlendsOnceAndNextFadesInThenLeadsToOneCupChoice) {
    SM_SqueezeJuiceScene* scene = open(1);
    dragIceTo(scene, 0.5f);
    seconds(0.4f);
    tap(centreOf(scene->getMilkCarton()));
    seconds(4.3f);
    ASSERT_TRUE(scene->getPushItem()->isEnabled());

    tap(centreOf(scene->getPushItem()));
    const unsigned machine = idOf("icemaker.mp3");
    EXPECT_EQ(heard("audio play icemaker.mp3 loop"), 1);
    EXPECT_FALSE(scene->getPushItem()->isEnabled());
    // Calling the handler directly gets past the disabled button, so the handler itself has to
    // refuse a second blend.
    scene->buttonPressed(nullptr);
    EXPECT_EQ(heard("audio play icemaker.mp3"), 1);
    seconds(0.2f);
    EXPECT_NEAR(scene->getPushItem()->getRotation(), 90, 6);

    // With the 0.2 s above this makes the full 2 * 0.25 * 4 = 2 s.
    seconds(1.8f); // the blend: two frames, 0.25 s each, four times
    ASSERT_NE(scene->getBlendedSprite(), nullptr);
    EXPECT_EQ(scene->getBlendedSprite()->shownImageName(), "jbj_mc_4.png");
    MenuItem* next = scene->getNextItem();
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(next->isEnabled());
    // Halfway through a fade of about 2.5 s the opacity is near 127. The button must not work
    // until it is fully shown, checked at 1.25 + 1.3 = 2.55 s.
    seconds(1.25f);
    EXPECT_GT(next->getOpacity(), 100);
    EXPECT_LT(next->getOpacity(), 155);
    EXPECT_FALSE(next->isEnabled());
    seconds(1.3f);
    EXPECT_EQ(next->getOpacity(), 255);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FLOAT_EQ(scene->getPushItem()->getRotation(), 0);
    EXPECT_FALSE(stopped(machine)); // the machine runs until the player moves on

    const int clicks = heard("audio play sub_button.wav");
    tap(centreOf(next));
    scene->onNextButtonClick(nullptr);
    EXPECT_EQ(heard("audio play sub_button.wav"), clicks + 1);
    EXPECT_TRUE(stopped(machine));
    seconds(0.6f);
    EXPECT_NE(layerOf<SM_SelectCupScene>(), nullptr);
}

// Flavour 3 has the last pictures, and 4 and -1 share them, so a stored number out of range still
// gives a complete scene.
TEST_F(BlenderTest, FlavoursOutsideTheFirstThreeTakeTheLastPictures) {
    const std::pair<int, const char*> cases[] = {{0, "jbj_cm_1.png"},  {1, "jbj_mc_1.png"},  {2, "jbj_xc_1.png"},
                                                 {3, "jbj_qkl_1.png"}, {4, "jbj_qkl_1.png"}, {-1, "jbj_qkl_1.png"}};
    for (auto [flavour, material] : cases) {
        SCOPED_TRACE(flavour);
        SM_SqueezeJuiceScene* scene = open(flavour);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getMaterialSprite()->shownImageName(), material);
        Director::instance().end();
    }
}

TEST_F(BlenderTest, LeftWhileBlendingStopsTheMachine) {
    SM_SqueezeJuiceScene* scene = open();
    dragIceTo(scene, 0.5f);
    seconds(0.4f);
    tap(centreOf(scene->getMilkCarton()));
    seconds(4.3f);
    scene->buttonPressed(nullptr);
    const unsigned machine = idOf("icemaker.mp3");
    // This takes the scene away in mid-blend, with next never pressed, so the sound has to end
    // through the scene's own leaving.
    Director::instance().end();
    EXPECT_TRUE(stopped(machine));
}

TEST_F(BlenderTest, MilkPoursWhenTheDeviceIsTippedFarEnough) {
    SM_SqueezeJuiceScene* scene = open();
    dragIceTo(scene, 0.5f);
    KWPourOutAccelerateSprite* carton = scene->getMilkCarton();
    ASSERT_NE(carton, nullptr);
    // While it slides in the carton ignores the tilt.
    Accelerometer::instance().deliver({-0.5, 0, 0, 0});
    // The reading arrived during the slide and is not kept: the carton still stands upright
    // afterwards and needs a new one.
    seconds(0.4f);
    EXPECT_FLOAT_EQ(carton->getRotation(), 0);

    // Tipped the pouring way: 2 degrees a frame toward -120, pouring at -118.
    Accelerometer::instance().deliver({-0.5, 0, 0, 0});
    // One reading keeps the carton turning: 58 frames * 2 = 116 degrees, still short of the pour,
    // and the 59th reaches 118.
    frames(58);
    EXPECT_FLOAT_EQ(carton->getRotation(), -116);
    EXPECT_EQ(heard("audio play pour_water.mp3"), 0);
    frames(1);
    EXPECT_FLOAT_EQ(carton->getRotation(), -118);
    EXPECT_EQ(heard("audio play pour_water.mp3"), 1);
    Sprite* tip = carton->getTipSprite();
    EXPECT_TRUE(!tip || !tip->getParent()); // the arrow is gone
    // Once it pours, neither a stronger tilt nor a tap may start the sound again.
    Accelerometer::instance().deliver({-0.9, 0, 0, 0});
    tap(centreOf(carton));
    seconds(0.5f);
    EXPECT_EQ(heard("audio play pour_water.mp3"), 1);
    ASSERT_NE(scene->getMilkStream(), nullptr);
    EXPECT_TRUE(scene->getMilkStream()->isVisible());
}
