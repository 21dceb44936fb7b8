#include "CoreFixture.h"

#include "engine/director/Transition.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

using namespace eng;

namespace {
struct Probe : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    static Probe* make(std::vector<std::string>* log, std::string name) {
        auto* p = createWithInit(new Probe(), [](Probe* l) { return l->init(); });
        p->log = log;
        p->name = std::move(name);
        return p;
    }
    void onEnter() override { Layer::onEnter(); log->push_back(name + ":enter"); }
    void onEnterTransitionDidFinish() override { Layer::onEnterTransitionDidFinish(); log->push_back(name + ":ready"); }
    void onExit() override { log->push_back(name + ":exit"); Layer::onExit(); }
    void cleanup() override { log->push_back(name + ":cleanup"); Layer::cleanup(); }
};

Scene* sceneWith(Probe* p) {
    Scene* s = Scene::create();
    s->addChild(p);
    return s;
}
using Lines = std::vector<std::string>;
} // namespace

TEST_F(CoreTest, ReplacePushAndPop) {
    Lines log;
    auto& d = Director::instance();
    d.replaceScene(sceneWith(Probe::make(&log, "a")));
    frames(1);
    d.replaceScene(sceneWith(Probe::make(&log, "b")));
    frames(1);
    d.pushScene(sceneWith(Probe::make(&log, "c")));
    frames(1);
    d.popScene();
    frames(1);
    EXPECT_EQ(log, (Lines{"a:enter", "a:ready", "a:exit", "a:cleanup", "b:enter", "b:ready", "b:exit", "c:enter",
                          "c:ready", "c:exit", "c:cleanup", "b:enter", "b:ready"}));
    d.end();  // the probes write to log, which dies with this body
}

TEST_F(CoreTest, SlideTransitionLastsItsDurationAndBlocksTouches) {
    Lines log;
    auto& d = Director::instance();
    d.replaceScene(sceneWith(Probe::make(&log, "a")));
    frames(1);
    Scene* next = sceneWith(Probe::make(&log, "b"));
    d.replaceScene(TransitionSlideInR::create(0.5f, next));
    frames(1);
    EXPECT_FALSE(TouchDispatcher::instance().isDispatchEvents());
    EXPECT_GT(next->getPosition().x, 0.0f);
    frames(29);
    frames(1);  // the hand-over happens on the frame after the slide ends
    EXPECT_EQ(d.getRunningScene(), next);
    EXPECT_EQ(next->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(TouchDispatcher::instance().isDispatchEvents());
    EXPECT_EQ(log, (Lines{"a:enter", "a:ready", "b:enter", "a:exit", "b:ready", "a:cleanup"}));
    d.end();
}

TEST_F(CoreTest, DesignResolutionFollowsTheScreenAspect) {
    struct Case { float w, h, designH, scale; };
    auto& d = Director::instance();
    for (const Case c : {Case{320, 480, 480, 1}, Case{1080, 1920, 568.888889f, 3.375f}, Case{768, 1024, 426.666667f, 2.4f}}) {
        d.setFrameSize(Size(c.w, c.h));
        d.setDesignResolutionSize(320, 320 * c.h / c.w, ResolutionPolicy::NoBorder);
        EXPECT_NEAR(d.getWinSize().height, c.designH, 1e-3);
        EXPECT_NEAR(d.getScaleX(), c.scale, 1e-4);
        // The top-left window pixel is the design space's top-left corner.
        Vec2 p = d.convertToGL(Vec2(0, 0));
        EXPECT_NEAR(p.x, 0, 1e-3);
        EXPECT_NEAR(p.y, c.designH, 1e-3);
    }
    d.setFrameSize(Size(640, 960));
    d.setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
}

TEST_F(CoreTest, StoppedAnimationFreezesTheScene) {
    auto& d = Director::instance();
    Scene* s = stage();
    int runs = 0;
    s->schedule([&](float) { ++runs; }, "t", 0);
    d.stopAnimation();
    frames(5);
    d.startAnimation();
    frames(5);
    EXPECT_EQ(runs, 5);
}
