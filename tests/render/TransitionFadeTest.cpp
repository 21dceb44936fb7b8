// The fade transition, driven by the director's frames.
#include "GLFixture.h"

#include "engine/director/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TransitionFade.h"
#include "engine/scene/Scene.h"

namespace eng::test {
namespace {

Scene* coloured(Color4B c) {
    Scene* s = Scene::create();
    s->addChild(LayerColor::create(c));
    return s;
}

Color4B centre() { return pixelAt(GLEnvironment::renderer().readTarget(), 160, 240); }

TEST(TransitionFade, FadesOutThroughTheColourAndIn) {
    Director& d = Director::instance();
    d.runWithScene(coloured({255, 0, 0, 255}));
    // One tick draws the scene, so that there is a frame to read back; the red check also proves
    // the starting point of the fade.
    d.tick(0.016f);
    ASSERT_TRUE(near(centre(), {255, 0, 0, 255}, 0));

    Scene* next = coloured({0, 255, 0, 255});
    d.replaceScene(TransitionFade::create(1.0f, next, Color3B{0, 0, 0}));
    d.tick(0.016f); // the transition takes over
    d.tick(0.25f);
    // About a quarter of the one-second fade has passed, so red should be near half strength. The
    // wide bounds of 40 and 215 leave room for whether the short tick before it counts towards the
    // time.
    const Color4B firstHalf = centre();
    EXPECT_GT(firstHalf.r, 40);
    EXPECT_LT(firstHalf.r, 215);
    EXPECT_EQ(firstHalf.g, 0) << "the new scene is not shown before the middle";
    d.tick(0.5f);
    const Color4B secondHalf = centre();
    EXPECT_EQ(secondHalf.r, 0) << "the old scene is gone after the middle";
    EXPECT_GT(secondHalf.g, 40);
    EXPECT_LT(secondHalf.g, 215);
    // The loop stops as soon as the director runs the new scene itself, and its limit of five
    // ticks keeps a transition that never finishes from hanging the test.
    for (int i = 0; i < 5 && d.getRunningScene() != next; ++i) d.tick(0.25f);
    EXPECT_EQ(d.getRunningScene(), next);
    // One more tick draws the new scene without the transition, so the colour must now be exact.
    d.tick(0.016f);
    EXPECT_TRUE(near(centre(), {0, 255, 0, 255}, 0));
    d.end();
}

} // namespace
} // namespace eng::test
