#include "tests/presentation/EatingFixture.h"

#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "presentation/eating/CM_DisplayScene.h"
#include "presentation/eating/IM_DisplayScene.h"

using namespace eng;
using eating_test::EatingDisplayTest;

namespace {

constexpr float kSide = 12; // inside the mouth's 44-point shape

} // namespace

// The pop stands over its stick: a bite there shows the stick behind it,
// whole, and a bite on the bare stick below takes nothing.
TEST_F(EatingDisplayTest, IcePopBitesTakeThePopButNeverTheStick) {
    auto* d = dynamic_cast<IM_DisplayScene*>(runOnTestFood(kIcePop));
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->getPopStick(), nullptr);
    seconds(3); // buttons in, the opening sparkle over
    takeAudio();
    const Image before = frame();
    ASSERT_FALSE(before.empty());

    for (Vec2 at : {kPopOverStick, kPopAlone, kBareStick}) {
        tap(onScreen(d, at));
        EXPECT_EQ(particleSystemsIn(d->getDrinkNode()), 1) << "crumbs at the bite";
        seconds(1.5f);
    }
    EXPECT_EQ(count(takeAudio(), "audio play bite.mp3"), 3);
    const Image after = frame();
    d->getPicture()->setVisible(false);
    const Image withoutPop = frame();

    const int square = static_cast<int>(2 * kSide * 2 * kSide * 4);
    for (Vec2 at : {kPopOverStick, kPopAlone}) {
        EXPECT_GT(differingPixels(before, after, at, kSide), square / 2)
            << "the pop is bitten at " << at.x << "," << at.y;
        EXPECT_EQ(differingPixels(after, withoutPop, at, kSide), 0) << "nothing of the pop is left there";
    }
    EXPECT_GT(differingPixels(withoutPop, before, kPopOverStick, kSide), square / 2) << "the pop hid the stick";
    EXPECT_EQ(differingPixels(before, after, kBareStick, kSide), 0) << "the stick is whole";
}

// The scoop is drawn in the cone back's space: the bite lands under the
// finger there, in the picture and in the spare target alike, and leaves
// the cone's front whole.
TEST_F(EatingDisplayTest, IceCreamBitesTheScoopAndTheSpareWhereTheFingerIs) {
    auto* d = dynamic_cast<CM_DisplayScene*>(runOnTestFood(kIceCream));
    ASSERT_NE(d, nullptr);
    RenderTexture* picture = d->getBiteRenderTexture();
    RenderTexture* spare = d->getSpareRenderTexture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(spare, nullptr);
    ASSERT_EQ(picture->getParent(), d->getContainerBack());
    seconds(3);
    const Vec2 aside = kScoop + Vec2(30, 0); // on the scoop, outside the mouth
    const int asideAlpha = alphaAt(picture, aside);
    ASSERT_EQ(alphaAt(picture, kScoop), 255);
    ASSERT_GT(asideAlpha, 200);
    // Low on the cone, where its front hides the back and holds no food.
    const Vec2 coneFront = d->getDrinkNode()->convertToWorldSpace(d->getContainerFront()->getPosition() - Vec2(0, 30));
    const Image before = frame();

    tap(onScreen(d, kScoop));
    seconds(1.5f);
    EXPECT_EQ(alphaAt(picture, kScoop), 0);
    EXPECT_EQ(alphaAt(spare, kScoop), 0);
    EXPECT_EQ(alphaAt(picture, aside), asideAlpha);
    EXPECT_EQ(alphaAt(spare, aside), asideAlpha);
    const Image after = frame();
    const Vec2 scoopOnScreen = onScreen(d, kScoop);
    EXPECT_GT(differingPixels(before, after, scoopOnScreen, kSide), static_cast<int>(2 * kSide * 2 * kSide * 2));

    tap(coneFront); // the front covers nothing of the food there
    seconds(1.5f);
    EXPECT_EQ(differingPixels(after, frame(), coneFront, kSide), 0) << "the cone is whole";
}

// A tap far from the food still bites: the sound and the crumbs under the
// finger, and nothing visible erased.
TEST_F(EatingDisplayTest, ATapOffTheFoodPlaysTheBiteAndDropsCrumbsThere) {
    struct Case {
        const char* scene;
        int crumbsZ;
    };
    for (const Case& c : {Case{kIcePop, 3}, Case{kIceCream, 4}}) {
        SCOPED_TRACE(c.scene);
        EatingDisplayScene* d = runOnTestFood(c.scene);
        ASSERT_NE(d, nullptr);
        seconds(3);
        takeAudio();
        const Image picture = d->getBiteRenderTexture()->readPixels();
        const Vec2 farAway(40, 60);
        tap(farAway);
        EXPECT_EQ(count(takeAudio(), "audio play bite.mp3"), 1);
        ParticleSystem* crumbs = nullptr;
        for (Node* n : d->getDrinkNode()->getChildren())
            if (auto* p = dynamic_cast<ParticleSystem*>(n)) crumbs = p;
        ASSERT_NE(crumbs, nullptr);
        EXPECT_EQ(crumbs->getZOrder(), c.crumbsZ);
        const Vec2 shown = d->getDrinkNode()->convertToWorldSpace(crumbs->getPosition());
        EXPECT_NEAR(shown.x, farAway.x, 0.01f);
        EXPECT_NEAR(shown.y, farAway.y, 0.01f);
        EXPECT_EQ(d->getBiteRenderTexture()->readPixels().pixels, picture.pixels);
        Director::instance().end();
    }
}

TEST_F(EatingDisplayTest, NothingHandedOverStillBuildsAndBites) {
    for (bool icePop : {true, false}) {
        SCOPED_TRACE(icePop ? kIcePop : kIceCream);
        start(icePop ? IM_DisplayScene::scene(nullptr, nullptr, nullptr)
                     : CM_DisplayScene::scene(nullptr, nullptr, nullptr));
        EatingDisplayScene* d = eating();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getBiteRenderTexture(), nullptr);
        seconds(1.5f);
        tap(Vec2(160, 200));
        EXPECT_EQ(count(takeAudio(), "audio play bite.mp3"), 1);
        Director::instance().end();
    }
}
