#include "tests/making/MakingFixture.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "fixtures/PreparedDrinks.h"
#include "making/ice/CA_MixIceCubeScene.h"
#include "making/ice/FT_MixIceCubeScene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/navigation/Chains.h"

#include <cmath>
#include <string>
#include <vector>

using namespace eng;
using making_test::MakingTest;

namespace {

// The decoration scenes after the ice come from elsewhere; while a test
// runs, a stand-in takes the glass over as they would, and the real scene
// (if there is one yet) is put back afterwards.
class StandIn {
public:
    StandIn(const std::string& name, Node* GameSharedService::*drink) : name_(name) {
        // swap() hands back the builder it replaces, which is kept for the destructor. The new
        // builder ignores the hand-over and reads the glass through the member pointer when it
        // runs, not now, so it finds what the leaving scene has just stored.
        real_ = SceneRegistry::swap(name, [drink](const HandOver&) {
            Scene* s = Scene::create();
            ChoiceKit::adopt(GameSharedService::getGameInstance()->*drink, s, 1);
            return s;
        });
    }
    ~StandIn() { SceneRegistry::swap(name_, std::move(real_)); }

private:
    std::string name_;
    SceneRegistry::Builder real_;
};

// Looks at the start of the line alone, and the space after the name keeps a longer file name from
// matching. Case counts: the cola test expects water_drop.mp3, the juice test Water_Drop.mp3.
bool played(const std::vector<std::string>& events, const std::string& file) {
    for (const std::string& e : events)
        if (e.rfind("audio play " + file + " ", 0) == 0) return true;
    return false;
}

// Where a point of the scoop's layer is on screen.
Vec2 onScreen(const Node* inLayer, Vec2 p) { return inLayer->getParent()->convertToWorldSpace(p); }

} // namespace

TEST_F(MakingTest, TheScoopCountsAtTheGlassHeightOnlyAndDropsFourCubesUnderTheLiquid) {
    StandIn decoration(Chains::next("CA_MixIceCubeScene"), &GameSharedService::drinkImage);
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->colaGlassIndex = 8;
    // The cola scene takes over a glass that is already full, so one has to be waiting in the
    // shared field before scene() is called.
    shared->drinkImage = PreparedDrinks::fullColaGlass(8);
    std::vector<std::string> sounds;
    AudioEngine::instance().setEventListener([&](const std::string& line) { sounds.push_back(line); });
    run(CA_MixIceCubeScene::scene());
    auto* layer = mainLayer<CA_MixIceCubeScene>();
    ASSERT_NE(layer, nullptr);
    BeverageContainerSprite* glass = layer->getBeverageContainer();
    KWTouchableSprite* scoop = layer->getIceTool();
    ASSERT_NE(glass, nullptr);
    ASSERT_NE(scoop, nullptr);
    // The cola's bubbles are children of the liquid, so counting children tells whether they are
    // running; after next is pressed the count must be 0.
    EXPECT_EQ(glass->getFirstBeverageSprite()->getChildrenCount(),
              static_cast<std::size_t>(BeverageContainerSprite::kBubbleCount));
    EXPECT_FALSE(scoop->isTouchEnabled()); // still sliding in
    seconds(0.4f);
    EXPECT_TRUE(scoop->isTouchEnabled());

    // Sideways at its own height: too high above the glass.
    const Vec2 start = onScreen(scoop, scoop->getPosition());
    drag(start, onScreen(scoop, Vec2(20, scoop->getPosition().y)));
    EXPECT_TRUE(scoop->isTouchEnabled());
    EXPECT_EQ(glass->getChildByTag(MixIceCubeSceneBase::kFirstCubeTag), nullptr);

    // Far to the side, but at the glass's height: close enough.
    drag(onScreen(scoop, scoop->getPosition()), onScreen(scoop, Vec2(300, glass->getPosition().y)), 1);
    EXPECT_FALSE(scoop->isTouchEnabled());
    seconds(1.05f);
    EXPECT_FALSE(scoop->isVisible());
    // Tags run on from kFirstCubeTag while the pictures are numbered from 1, so the cube at i = 0
    // shows too_bkt_1.png.
    for (int i = 0; i < MixIceCubeSceneBase::kCubeCount; ++i) {
        Node* cube = glass->getChildByTag(MixIceCubeSceneBase::kFirstCubeTag + i);
        ASSERT_NE(cube, nullptr) << "cube " << i + 1;
        EXPECT_EQ(cube->getZOrder(), MixIceCubeSceneBase::kCubeZOrder);
        EXPECT_EQ(cube->shownImageName(), "too_bkt_" + std::to_string(i + 1) + ".png");
    }
    EXPECT_TRUE(played(sounds, "water_drop.mp3"));
    EXPECT_FALSE(layer->getNextItem()->isVisible());
    // Next is still hidden 1.05 + 0.4 = 1.45 s after the drag and there at 1.6 s, so it waits for
    // the slowest cube and not for the scoop.
    seconds(0.4f);
    EXPECT_FALSE(layer->getNextItem()->isVisible()); // cube 1 still bobbing
    seconds(0.15f);
    EXPECT_TRUE(layer->getNextItem()->isVisible());
    Node* cube1 = glass->getChildByTag(MixIceCubeSceneBase::kFirstCubeTag);
    EXPECT_FLOAT_EQ(cube1->getRotation(), -30);
    EXPECT_FLOAT_EQ(cube1->getScale(), 0.9f);

    layer->swapToNextScene(nullptr);
    layer->swapToNextScene(nullptr);
    // The glass is in the shared field as soon as next is pressed, before the following scene is
    // looked at.
    EXPECT_EQ(shared->drinkImage, glass);
    EXPECT_EQ(glass->getFirstBeverageSprite()->getChildrenCount(), 0u); // bubbles stopped
    seconds(1);
    ASSERT_NE(glass->getParent(), nullptr);
    EXPECT_EQ(glass->getParent(), stage()); // the stand-in took it, cubes and all
    EXPECT_NE(glass->getChildByTag(MixIceCubeSceneBase::kFirstCubeTag + 3), nullptr);
    AudioEngine::instance().setEventListener({});
}

TEST_F(MakingTest, TheJuiceSceneStandsItsOwnFullGlassAndAimsOffCentreForTheLastThreeGlasses) {
    StandIn decoration(Chains::next("FT_MixIceCubeScene"), &GameSharedService::juiceDrinkImage);
    struct Case {
        int glass;
        float hopX;   // fraction of the box width
        bool byWidth; // the first dip moves by 0.05 of the glass's width, not its height
    };
    // Glasses 9 and 10 sit on either side of the change: (9 - 1) / 3 + 1 = 3, but (10 - 1) / 3 + 1
    // = 4, and group 4 is aimed off centre. Glasses 1 and 12 are the far ends of the two ranges.
    const Case cases[] = {{1, 0.5f, false}, {9, 0.5f, false}, {10, 0.45f, true}, {12, 0.45f, true}};
    GameSharedService* shared = GameSharedService::getGameInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "glass " << c.glass);
        shared->juiceGlassIndex = c.glass;
        std::vector<std::string> sounds;
        AudioEngine::instance().setEventListener([&](const std::string& line) { sounds.push_back(line); });
        run(FT_MixIceCubeScene::scene(3));
        auto* layer = mainLayer<FT_MixIceCubeScene>();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getJuiceIndex(), 3u);
        EXPECT_EQ(layer->getGlassGroup(), (c.glass - 1) / 3 + 1);
        BeverageContainerSprite* glass = layer->getBeverageContainer();
        ASSERT_NE(glass, nullptr);
        // The glass outlives this scene, so the link set here has to be cut when next is pressed,
        // or the glass would point at a layer that is gone.
        EXPECT_EQ(glass->getDelegate(), layer);
        Sprite* juice = glass->getFirstBeverageSprite();
        ASSERT_NE(juice, nullptr);
        EXPECT_EQ(juice->shownImageName(), "yl_yl_3.png");
        EXPECT_EQ(juice->getChildrenCount(), 0u); // no bubbles
        EXPECT_FLOAT_EQ(juice->getPosition().y, glass->getStartPositionY());
        EXPECT_FLOAT_EQ(glass->fillHeight, 0.4f * glass->getContentSize().height);
        EXPECT_EQ(glass->getStencilSprite()->shownImageName(),
                  "bz_mask_mask_" + std::to_string((c.glass - 1) / 3 + 1) + ".png");

        seconds(0.4f);
        KWTouchableSprite* scoop = layer->getIceTool();
        drag(onScreen(scoop, scoop->getPosition()), onScreen(scoop, Vec2(40, glass->getPosition().y)));
        EXPECT_FALSE(scoop->isTouchEnabled());
        seconds(1.02f);
        const Size g = glass->getContentSize();
        // The dip moves the scoop sideways, yet up to glass 9 its length comes from the glass's
        // height. For glass 10 the scoop should end at 0.45 * 320 = 144, plus 0.05 of the width,
        // less 10.
        const float dip = 0.05f * (c.byWidth ? g.width : g.height);
        EXPECT_NEAR(scoop->getPosition().x, c.hopX * 320 + dip - 10, 0.01f);
        // The two height terms leave the scoop 0.15 of the glass's height above the glass's
        // position.
        EXPECT_NEAR(scoop->getPosition().y, glass->getPosition().y + 0.65f * g.height - 0.5f * g.height, 0.01f);
        EXPECT_TRUE(played(sounds, "Water_Drop.mp3"));
        EXPECT_NE(glass->getChildByTag(MixIceCubeSceneBase::kFirstCubeTag), nullptr);
        // Brings the time since the drag to 1.62 s, past the point where the cubes have settled,
        // before moving on.
        seconds(0.6f);

        layer->swapToNextScene(nullptr);
        EXPECT_EQ(shared->juiceDrinkImage, glass);
        EXPECT_EQ(glass->getDelegate(), nullptr); // the scene that listened is leaving
        seconds(1);
        EXPECT_EQ(glass->getParent(), stage());
        // The listener refers to this round's `sounds`, which ends with the loop body, so it must
        // be taken off first.
        AudioEngine::instance().setEventListener({});
        Director::instance().end();
        // Draining here releases what this round left in the pool, so the next glass does not
        // start with leftovers.
        AutoreleasePool::instance().drain();
    }
}
