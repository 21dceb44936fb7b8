// Render targets take textures made ahead in quiet frames.
#include "GLFixture.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTargetSpares.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace eng::test {
namespace {

class RenderTargetSparesTest : public ::testing::Test {
protected:
    void SetUp() override { RenderTargetSpares::keep(32, 48, 2); }
    void TearDown() override { RenderTargetSpares::keep(0, 0, 0); }
    RefPtr<Scene> scene{Scene::create()};
};

TEST_F(RenderTargetSparesTest, MadeOneAFrameInFramesThatMadeNoTargetAndPlayNoTransition) {
    RenderTargetSpares::afterFrame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(), 1);
    RefPtr<Scene> sliding(TransitionSlideInR::create(0.5f, Scene::create()));
    RenderTargetSpares::afterFrame(sliding.get());
    EXPECT_EQ(RenderTargetSpares::ready(), 1) << "none while a transition plays";
    RenderTargetSpares::afterFrame(scene.get());
    RenderTargetSpares::afterFrame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(), 2) << "no more than kept";

    // A target of another size makes its own texture, and the frame is busy.
    RefPtr<RenderTexture> other(RenderTexture::create(20, 20));
    ASSERT_TRUE(other);
    EXPECT_EQ(RenderTargetSpares::ready(), 2);
    RefPtr<RenderTexture> first(RenderTexture::create(32, 48));
    ASSERT_TRUE(first);
    EXPECT_EQ(RenderTargetSpares::ready(), 1);
    RenderTargetSpares::afterFrame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(), 1) << "not in a frame that made a target";
    RenderTargetSpares::afterFrame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(), 2);
}

TEST_F(RenderTargetSparesTest, ATargetFromASpareStartsClearAndDrawsLikeANewOne) {
    RenderTargetSpares::afterFrame(scene.get());
    ASSERT_EQ(RenderTargetSpares::ready(), 1);
    RefPtr<RenderTexture> target(RenderTexture::create(32, 48));
    ASSERT_TRUE(target);
    EXPECT_EQ(RenderTargetSpares::ready(), 0);
    EXPECT_EQ(target->getContentSize(), Size(32, 48));
    const Image fresh = target->readPixels();
    ASSERT_EQ(fresh.width, 64);
    ASSERT_EQ(fresh.height, 96);
    EXPECT_TRUE(near(pixelAt(fresh, 16, 24), {0, 0, 0, 0}, 0));
    RefPtr<LayerColor> red(LayerColor::create(Color4B{255, 0, 0, 255}, 32, 48));
    target->drawNode(red.get());
    EXPECT_TRUE(near(pixelAt(target->readPixels(), 16, 24), {255, 0, 0, 255}, 0));
}

TEST_F(RenderTargetSparesTest, ANodesWishHoldsWhileItIsOnStageAndGoesWithIt) {
    // What the draw hooks do around a frame of `running`.
    const auto frame = [](Scene* running) {
        RenderTargetSpares::beforeFrame(running);
        RenderTargetSpares::afterFrame(running);
    };
    RefPtr<Scene> other(Scene::create());
    RefPtr<Node> studio(Node::create());
    scene->addChild(studio.get());
    auto wish = std::make_unique<RenderTargetSpares::WhileOnStage>();
    wish->keep(studio.get(), 20, 10, 1);

    // Off stage: only the run's own size is made.
    for (int i = 0; i < 3; ++i) frame(other.get());
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 0);
    EXPECT_EQ(RenderTargetSpares::ready(64, 96), 2);

    frame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 1) << "on stage";
    // The scene a transition brings in is on stage: nothing made, nothing dropped.
    RefPtr<Scene> coming(TransitionSlideInR::create(0.5f, scene.get()));
    frame(coming.get());
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 1);
    RefPtr<RenderTexture> canvas(RenderTexture::create(20, 10));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 0) << "taken";

    // Made again while on stage, no more than wished.
    frame(scene.get());
    frame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 1);
    // Dropped as soon as its scene starts to leave, before a frame draws,
    // from the second frame of the transition on.
    Director::instance().runWithScene(scene.get());
    Director::instance().tick(1.0f / 60.0f);
    RefPtr<TransitionScene> going(TransitionSlideInR::create(0.5f, other.get()));
    Director::instance().end();
    ASSERT_EQ(going->getOutScene(), scene.get());
    frame(going.get());
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 1) << "not in the frame the scene changes";
    RenderTargetSpares::afterFrame(going.get());
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 1) << "never after drawing";
    RenderTargetSpares::beforeFrame(going.get());
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 0);
    EXPECT_EQ(RenderTargetSpares::ready(64, 96), 2) << "the run's own stay";

    // The wish goes with its object, and its spares with it.
    frame(scene.get());
    ASSERT_EQ(RenderTargetSpares::ready(40, 20), 1);
    wish.reset();
    EXPECT_EQ(RenderTargetSpares::ready(40, 20), 0);
    EXPECT_EQ(RenderTargetSpares::ready(64, 96), 2);
}

TEST_F(RenderTargetSparesTest, AWishOnStageSaysHowManyOfTheRunsOwnSizeAreKept) {
    const auto frame = [](Scene* running) {
        RenderTargetSpares::beforeFrame(running);
        RenderTargetSpares::afterFrame(running);
    };
    RefPtr<Scene> other(Scene::create());
    RefPtr<Node> display(Node::create()), studio(Node::create());
    scene->addChild(display.get());
    other->addChild(studio.get());
    RenderTargetSpares::WhileOnStage none, one;
    none.forgoRunSpares(display.get());
    for (int i = 0; i < 3; ++i) frame(other.get());
    ASSERT_EQ(RenderTargetSpares::ready(64, 96), 2) << "off stage the run's own are made";

    frame(scene.get()); // the frame the scene changes
    frame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(64, 96), 0) << "none while it is on stage";
    frame(scene.get());
    EXPECT_EQ(RenderTargetSpares::ready(64, 96), 0) << "nor made again";

    // A wish of the run's size counts instead of the run's, the larger of two.
    one.keep(studio.get(), 32, 48, 1);
    for (int i = 0; i < 3; ++i) frame(other.get());
    EXPECT_EQ(RenderTargetSpares::ready(64, 96), 1);
    display->removeFromParent();
    other->addChild(display.get());
    frame(other.get());
    EXPECT_EQ(RenderTargetSpares::ready(64, 96), 1);
}

TEST_F(RenderTargetSparesTest, SparesOfAContextGoneSinceAreDropped) {
    RenderTargetSpares::afterFrame(scene.get());
    ASSERT_EQ(RenderTargetSpares::ready(), 1);
    // The same context stands in for a new one: only the count moves.
    gl::setContextCurrent(false);
    gl::setContextCurrent(true);
    EXPECT_EQ(RenderTargetSpares::ready(), 0);
    RefPtr<RenderTexture> target(RenderTexture::create(32, 48));
    ASSERT_TRUE(target);
    EXPECT_TRUE(near(pixelAt(target->readPixels(), 16, 24), {0, 0, 0, 0}, 0));
}

} // namespace
} // namespace eng::test
