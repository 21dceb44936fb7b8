#include "tests/making/JuiceSmoothieFixture.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "making/ice/FT_MixIceCubeScene.h"
#include "making/juicer/FT_SqueezeJuiceScene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

using namespace eng;
using juice_smoothie_test::JuiceSmoothieTest;
using juice_smoothie_test::ScratchPicturesTest;

namespace {

// Searches only the direct children of the running scene and gives null when none is a juicer
// layer. Unlike layerOf, it reads the running scene unchecked, so call it after run() and before
// the director ends.
FT_SqueezeJuiceScene* juicer() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<FT_SqueezeJuiceScene*>(n)) return layer;
    return nullptr;
}

// Touches the middle of the push button, converted to world space because the dispatcher takes
// world points. One frame passes between down and up but none after the release, unlike tap(), so
// a caller's next frame is the first one of the squeeze.
void press(FT_SqueezeJuiceScene* scene) {
    Vec2 p = scene->getPushItem()->convertToWorldSpace(
        Vec2(scene->getPushItem()->getContentSize().width / 2, scene->getPushItem()->getContentSize().height / 2));
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, p);
    Director::instance().tick(1.0f / 60.0f);
    d.touchUp(0, p);
}

} // namespace

TEST_F(JuiceSmoothieTest, JuicerButtonWorksOnceAndTheFillStartsOneSecondAfterThePress) {
    GameSharedService::getGameInstance()->juiceGlassIndex = 5;
    run(FT_SqueezeJuiceScene::scene(3));
    FT_SqueezeJuiceScene* scene = juicer();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getFruitSprite(), nullptr);
    EXPECT_EQ(scene->getFruitSprite()->shownImageName(), "make_sg_sg_3_1.png");
    EXPECT_FALSE(scene->getNextItem()->isVisible());

    press(scene); // the press lands between frames: the 1 s counts from here
    EXPECT_EQ(heard("audio play icemaker.mp3 loop"), 1);
    EXPECT_TRUE(scene->getPushItem()->isSelected());
    EXPECT_FALSE(scene->getPushMenu()->isTouchEnabled());
    ASSERT_NE(scene->getJuiceDropSprite(), nullptr);
    EXPECT_EQ(scene->getJuiceDropSprite()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(scene->getJuiceDropSprite()->getScaleX(), 0.8f);

    // Neither a second tap nor a second call starts anything again.
    tap(centreOf(scene->getPushItem()));
    // Calling the handler directly goes round the disabled menu, so this shows that the scene
    // itself refuses a second start.
    scene->startToSqueezeJuice(nullptr);
    EXPECT_EQ(heard("audio play icemaker.mp3"), 1);

    // The tap above already used two frames, one for each touch event, so 2 + 57 = 59 and the
    // single frame below completes the second.
    frames(57); // 59 frames after the press
    EXPECT_EQ(heard("audio play pouring.mp3"), 0);
    EXPECT_EQ(scene->getPourStream(), nullptr);
    frames(1);
    EXPECT_EQ(heard("audio play pouring.mp3 loop"), 1);
    ASSERT_NE(scene->getPourStream(), nullptr);
    BeverageContainerSprite* glass = scene->getBeverageContainer();
    ASSERT_NE(glass->getFirstBeverageSprite(), nullptr);
    EXPECT_EQ(glass->getFirstBeverageSprite()->shownImageName(), "yl_yl_3.png");
    EXPECT_EQ(glass->getStencilSprite()->shownImageName(), "bz_mask_mask_2.png"); // glasses 4 to 6
    EXPECT_FLOAT_EQ(glass->fillHeight, 0.4f * glass->getContentSize().height);

    // Runs well past the first second: a delay that fired again would add a second pouring line.
    seconds(4);
    EXPECT_EQ(heard("audio play pouring.mp3"), 1);
    EXPECT_EQ(heard("audio play icemaker.mp3"), 1);
}

TEST_F(JuiceSmoothieTest, JuicerFullGlassStopsBothSoundsAndTheSqueezer) {
    GameSharedService::getGameInstance()->juiceGlassIndex = 1;
    run(FT_SqueezeJuiceScene::scene(6));
    FT_SqueezeJuiceScene* scene = juicer();
    ASSERT_NE(scene, nullptr);
    press(scene);
    const unsigned machine = idOf("icemaker.mp3");
    frames(60);
    const unsigned pour = idOf("pouring.mp3");
    // An id of 0 means no play line was found, and stopped(0) is false, so without this check the
    // "not yet stopped" test below would pass for a sound that never began.
    ASSERT_TRUE(machine && pour);
    EXPECT_GT(scene->getSqueezerSprite()->numberOfRunningActions(), 0u);

    // -56 below the glass up to 0.4 of its liquid's height, a step every 0.02 s.
    BeverageContainerSprite* glass = scene->getBeverageContainer();
    // One step per point, rounded up: a distance of 100.3 would take 101 steps, or 2.02 s. The
    // checks fall 0.1 s either side of that end, leaving room for steps of 0.02 s that don't line
    // up with frames of 1/60 s.
    const int steps = static_cast<int>(std::ceil(glass->fillDistance()));
    seconds(steps * 0.02f - 0.1f);
    EXPECT_FALSE(scene->getNextItem()->isVisible());
    EXPECT_FALSE(stopped(pour));
    seconds(0.2f);
    EXPECT_TRUE(scene->getNextItem()->isVisible());
    EXPECT_TRUE(stopped(machine));
    EXPECT_TRUE(stopped(pour));
    EXPECT_EQ(scene->getPourStream(), nullptr);
    EXPECT_FALSE(scene->getPushItem()->isSelected());
    EXPECT_EQ(scene->getSqueezerSprite()->numberOfRunningActions(), 0u);

    // Next, pressed twice, leaves the glass and hands the fruit to one ice-cube scene.
    const int clicks = heard("audio play sub_button.wav");
    tap(centreOf(scene->getNextItem()));
    // The direct call stands for the second press; one click sound more than before shows it was
    // ignored.
    scene->swapToNextScene(nullptr);
    EXPECT_EQ(heard("audio play sub_button.wav"), clicks + 1);
    // Once the scenes have changed, the juicer's objects may be gone, so the old glass pointer is
    // only compared below, not read.
    seconds(0.4f);
    auto* ice = layerOf<FT_MixIceCubeScene>();
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->getJuiceIndex(), 6u);
    // The ice scene pours its own glass of that juice; the shared state
    // names it, never the juicer's glass that goes with the juicer.
    EXPECT_NE(ice->getBeverageContainer(), glass);
    EXPECT_EQ(GameSharedService::getGameInstance()->juiceDrinkImage, ice->getBeverageContainer());
}

TEST_F(JuiceSmoothieTest, JuicerLeftMidSqueezeStopsItsLoops) {
    GameSharedService::getGameInstance()->juiceGlassIndex = 1;
    run(FT_SqueezeJuiceScene::scene(1));
    press(juicer());
    // One frame past the pour's start at frame 60, so both loops are running. Their ids are read
    // before the director ends, and the stops must come from leaving the scene, since the fixture
    // silences leftovers only later.
    frames(61);
    const unsigned machine = idOf("icemaker.mp3"), pour = idOf("pouring.mp3");
    Director::instance().end();
    EXPECT_TRUE(stopped(machine));
    EXPECT_TRUE(stopped(pour));
}

// Fruit 92.5 points tall, spurt 30.5: neither step lands on its stopping height.
TEST_F(ScratchPicturesTest, JuicerStepsStopOnTheFirstStepPastAFractionalHeight) {
    // Two pixels make a point, so 185 pixels give 92.5 points and the 61 below give 30.5.
    picture("make_sg_sg_1_1.png", 120, 185);
    picture("make_sg_dh_1_1.png", 100, 61);
    GameSharedService::getGameInstance()->juiceGlassIndex = 1;
    run(FT_SqueezeJuiceScene::scene(1));
    FT_SqueezeJuiceScene* scene = juicer();
    ASSERT_NE(scene, nullptr);
    Sprite* fruit = scene->getFruitSprite();
    Sprite* spurt = nullptr;
    ASSERT_NE(fruit, nullptr);
    const float fruitY = fruit->getPosition().y;
    // Started without a touch, so no frame has passed yet and the counts below begin at zero.
    scene->startToSqueezeJuice(nullptr);
    spurt = scene->getJuiceDropSprite();
    ASSERT_NE(spurt, nullptr);
    const float spurtY = spurt->getPosition().y;
    EXPECT_FLOAT_EQ(spurtY, 288 - 30.5f / 2);

    // Spurt: up 2 points a step (every 3 frames); 0.3 × 30.5 = 9.15 is passed on step 10.
    frames(27);
    // 27 frames are nine steps: 9 × 2 = 18 points up and 9 × 15 = 135 opacity. The tenth step goes
    // straight to full opacity.
    EXPECT_FLOAT_EQ(spurt->getPosition().y, spurtY + 18);
    EXPECT_EQ(spurt->getOpacity(), 135);
    frames(3);
    EXPECT_FLOAT_EQ(spurt->getPosition().y, spurtY + 20);
    EXPECT_EQ(spurt->getOpacity(), 255);
    EXPECT_FLOAT_EQ(spurt->getScaleX(), 0.85f);
    // Then back, 3 points down every 0.1 s, ten steps, and gone.
    frames(6 * 9);
    // The test holds no reference of its own, so it confirms the scene still has this same sprite
    // before reading it. The fruit checks do likewise.
    ASSERT_EQ(scene->getJuiceDropSprite(), spurt);
    EXPECT_FLOAT_EQ(spurt->getPosition().y, spurtY + 20 - 27);
    frames(6);
    EXPECT_EQ(scene->getJuiceDropSprite(), nullptr);

    // Fruit: a point a step every 0.1 s, invisible from step 51 on, gone after step 93.
    frames(6 * 51 - 90);
    // Fruit and spurt start together, so the spurt's 27 + 3 + 54 + 6 = 90 frames count here too:
    // 306 frames in all, or 51 steps of six.
    ASSERT_EQ(scene->getFruitSprite(), fruit);
    EXPECT_FLOAT_EQ(fruit->getPosition().y, fruitY - 51);
    EXPECT_EQ(fruit->getOpacity(), 0);
    EXPECT_GE(fruit->getScaleX(), 0.95f);
    EXPECT_LE(fruit->getScaleX(), 0.96f);
    frames(6 * 41);
    ASSERT_EQ(scene->getFruitSprite(), fruit);
    EXPECT_FLOAT_EQ(fruit->getPosition().y, fruitY - 92);
    EXPECT_EQ(fruit->getOpacity(), 0);
    frames(6);
    // Step 92 was still short of the 92.5 point height; step 93 passes it and removes the fruit.
    EXPECT_EQ(scene->getFruitSprite(), nullptr);

    // No glass pictures at all: the fill still ends and the sounds stop.
    EXPECT_TRUE(scene->getNextItem() == nullptr || scene->getNextItem()->isVisible());
    EXPECT_TRUE(stopped(idOf("icemaker.mp3")));
}

TEST_F(JuiceSmoothieTest, JuicerGlassGroupsOfThree) {
    // Pairs of glass and expected group, mostly at the edges where the group changes: 3 is the
    // last of group 1 and 4 the first of group 2.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {10, 4}, {12, 4}};
    for (auto [glass, group] : cases) {
        SCOPED_TRACE(glass);
        GameSharedService::getGameInstance()->juiceGlassIndex = glass;
        run(FT_SqueezeJuiceScene::scene(2));
        EXPECT_EQ(juicer()->getGlassGroup(), group);
        // Ends this round's scene so that the next glass number is read by a newly built one.
        Director::instance().end();
    }
}

TEST_F(JuiceSmoothieTest, JuicerLaunchedDirectlySqueezesFruitOneIntoGlassOne) {
    // No glass or drink kind is set here, so the values checked below can't come from the test
    // itself.
    run(SceneRegistry::buildForLaunch("FT_SqueezeJuiceScene"));
    FT_SqueezeJuiceScene* scene = juicer();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->juiceIndex, 1u);
    EXPECT_EQ(GameSharedService::getGameInstance()->juiceGlassIndex, 1);
    EXPECT_EQ(GameSharedService::getGameInstance()->drinkKind, GameSharedService::kDrinkJuice);
}

// The stream ends on the juice's surface all the way up, in a flat glass and
// in a stemmed one (whose juice starts in the bowl, not down the stem): it
// never shows through the translucent juice or below it.
class JuicerStreamTest : public JuiceSmoothieTest, public ::testing::WithParamInterface<int> {};

TEST_P(JuicerStreamTest, EndsOnTheJuiceAsItRises) {
    GameSharedService::getGameInstance()->juiceGlassIndex = GetParam();
    run(FT_SqueezeJuiceScene::scene(2));
    FT_SqueezeJuiceScene* scene = juicer();
    ASSERT_NE(scene, nullptr);
    press(scene);
    frames(61);
    Sprite* stream = scene->getPourStream();
    BeverageContainerSprite* glass = scene->getBeverageContainer();
    ASSERT_NE(stream, nullptr);
    ASSERT_NE(glass, nullptr);
    Sprite* juice = glass->getFirstBeverageSprite();
    ASSERT_NE(juice, nullptr);
    const float whole = stream->getTexture()->getContentSize().height;
    float lastFoot = -1;
    for (int sample = 0; sample < 6 && scene->getPourStream(); ++sample) {
        SCOPED_TRACE(sample);
        const float foot = stream->convertToWorldSpace(Vec2()).y; // anchored at its top
        const float surface = juice->convertToWorldSpace(Vec2(0, juice->getContentSize().height - 25)).y;
        EXPECT_NEAR(foot, surface, 1.0f);
        EXPECT_LT(stream->getContentSize().height, whole);
        EXPECT_GT(foot, lastFoot);
        lastFoot = foot;
        seconds(0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(FlatAndStemmedGlass, JuicerStreamTest, ::testing::Values(1, 4));
