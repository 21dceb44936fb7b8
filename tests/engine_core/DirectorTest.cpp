/*
 * Checks how the director moves scenes on and off the stage by comparing the order of lifecycle
 * calls with an expected list. Probe layers append a line to a shared log on each call, and the
 * tests ask for scene changes, tick a known number of frames and then read the log. Requests take
 * effect on a later tick, so a frame has to run between a request and its check. Other tests cover
 * the design resolution and stopped animation, which are state of the same shared director.
 */
#include "CoreFixture.h"

#include "engine/director/Transition.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

#include <functional>

using namespace eng;

namespace {
struct Probe : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    static Probe* make(std::vector<std::string>* log, std::string name) {
        auto* p = createWithInit(new Probe(), [](Probe* l) { return l->init(); });
        // Both fields are set after init() has run, so nothing in init() may lead to a callback
        // that writes to the log, which is still null then.
        p->log = log;
        p->name = std::move(name);
        return p;
    }
    void onEnter() override {
        Layer::onEnter();
        log->push_back(name + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        log->push_back(name + ":ready");
    }
    void onExit() override {
        // Logged before the base call, while onEnter logs after it, so a line marks the moment the
        // layer starts to leave but has finished entering.
        log->push_back(name + ":exit");
        Layer::onExit();
    }
    void cleanup() override {
        log->push_back(name + ":cleanup");
        Layer::cleanup();
    }
    std::function<void()> onBack;
    void keyBackClicked() override {
        log->push_back(name + ":back");
        if (onBack) onBack();
    }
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
    // A push keeps b on the stack, so b exits without a cleanup and enters again after the pop.
    // The replaced a and the popped c get both exit and cleanup.
    d.pushScene(sceneWith(Probe::make(&log, "c")));
    frames(1);
    d.popScene();
    frames(1);
    EXPECT_EQ(log, (Lines{"a:enter", "a:ready", "a:exit", "a:cleanup", "b:enter", "b:ready", "b:exit", "c:enter",
                          "c:ready", "c:exit", "c:cleanup", "b:enter", "b:ready"}));
    d.end(); // the probes write to log, which dies with this body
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
    // With the frame above, this makes 30 ticks of 1/60 s, the whole 0.5 s of the slide.
    frames(29);
    frames(1); // the hand-over happens on the frame after the slide ends
    EXPECT_EQ(d.getRunningScene(), next);
    EXPECT_EQ(next->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(TouchDispatcher::instance().isDispatchEvents());
    // Both scenes are on stage during the slide: b enters before a exits. b is told it is ready
    // only at the hand-over, and a is cleaned up last.
    EXPECT_EQ(log, (Lines{"a:enter", "a:ready", "b:enter", "a:exit", "b:ready", "a:cleanup"}));
    d.end();
}

TEST_F(CoreTest, DesignResolutionFollowsTheScreenAspect) {
    struct Case {
        float w, h, designH, scale;
    };
    auto& d = Director::instance();
    // The design width stays 320 and the height follows the window: 320 * 1920 / 1080 = 568.89 at
    // a scale of 1080 / 320 = 3.375, and 320 * 1024 / 768 = 426.67 at 768 / 320 = 2.4. Since both
    // axes then share one scale, NoBorder crops nothing.
    for (const Case c :
         {Case{320, 480, 480, 1}, Case{1080, 1920, 568.888889f, 3.375f}, Case{768, 1024, 426.666667f, 2.4f}}) {
        d.setFrameSize(Size(c.w, c.h));
        d.setDesignResolutionSize(320, 320 * c.h / c.w, ResolutionPolicy::NoBorder);
        EXPECT_NEAR(d.getWinSize().height, c.designH, 1e-3);
        EXPECT_NEAR(d.getScaleX(), c.scale, 1e-4);
        // The top-left window pixel is the design space's top-left corner.
        Vec2 p = d.convertToGL(Vec2(0, 0));
        EXPECT_NEAR(p.x, 0, 1e-3);
        EXPECT_NEAR(p.y, c.designH, 1e-3);
    }
    // The director is shared by all tests in the process, so the size is put back for those that
    // run later.
    d.setFrameSize(Size(640, 960));
    d.setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
}

TEST_F(CoreTest, StoppedAnimationFreezesTheScene) {
    auto& d = Director::instance();
    Scene* s = stage();
    int runs = 0;
    // An interval of 0 runs the callback on each tick. Ten ticks follow, and the five made while
    // stopped must neither count nor be caught up afterwards.
    s->schedule([&](float) { ++runs; }, "t", 0);
    d.stopAnimation();
    frames(5);
    d.startAnimation();
    frames(5);
    EXPECT_EQ(runs, 5);
}

TEST_F(CoreTest, PushAndPopInOneFrameLeaveTheSceneAsItWas) {
    Lines log;
    auto& d = Director::instance();
    Scene* a = sceneWith(Probe::make(&log, "a"));
    d.replaceScene(a);
    frames(1);
    int ticks = 0;
    a->schedule([&](float) { ++ticks; }, "tick", 0);
    // No tick runs between the two calls, so the push is undone before it reaches the stage. The
    // log shows that a never exits, and three runs in three frames show that its timers carry on
    // unpaused.
    d.pushScene(Scene::create());
    d.popScene();
    frames(3);
    EXPECT_EQ(d.getRunningScene(), a);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(log, (Lines{"a:enter", "a:ready"}));
    d.end();
}

TEST_F(CoreTest, SceneAskedForDuringASlideFollowsOnceTheSlideHasHandedOver) {
    // b's back key asks for the change a third of the way into the slide; b
    // is also held elsewhere, so it outlives the transition that showed it.
    struct Case {
        const char* what;
        std::function<void(Scene* c)> ask;
        std::size_t stack;
        // What the log holds after the shared start lines.
        Lines log;
    };
    auto& d = Director::instance();
    // Common to all cases: b:back falls before a:exit, so the request arrives mid-slide, and the
    // running slide still completes its hand-over and cleans up a before the new request is
    // served.
    const Lines start{"a:enter", "a:ready", "b:enter", "b:back", "a:exit", "b:ready", "a:cleanup"};
    const Case cases[] = {
        {"replace", [&](Scene* c) { d.replaceScene(c); }, 1, {"b:exit", "b:cleanup", "c:enter", "c:ready"}},
        {"slide",
         [&](Scene* c) { d.replaceScene(TransitionSlideInL::create(0.5f, c)); },
         1,
         {"c:enter", "b:exit", "c:ready", "b:cleanup"}},
        {"push", [&](Scene* c) { d.pushScene(c); }, 2, {"b:exit", "c:enter", "c:ready"}},
        {"the last of two",
         [&](Scene* c) {
             d.replaceScene(Scene::create());
             d.replaceScene(c);
         },
         1,
         {"b:exit", "b:cleanup", "c:enter", "c:ready"}},
    };
    for (const Case& k : cases) {
        // Declared before b and c so that it is destroyed after them, as their probes hold a
        // pointer to it.
        Lines log;
        d.replaceScene(sceneWith(Probe::make(&log, "a")));
        frames(1);
        Probe* bLayer = Probe::make(&log, "b");
        bLayer->setKeypadEnabled(true);
        RefPtr<Scene> b(sceneWith(bLayer));
        // c is on no stage until the back key asks for it, so this reference keeps it alive
        // through the frames before that.
        RefPtr<Scene> c(sceneWith(Probe::make(&log, "c")));
        bLayer->onBack = [&] { k.ask(c.get()); };
        d.replaceScene(TransitionSlideInR::create(0.5f, b.get()));
        frames(10);
        KeypadDispatcher::instance().dispatchBack();
        // The first slide needs 20 more ticks and a hand-over, and the "slide" case another 30 and
        // a hand-over, about 52 in all, so 70 covers the longest case.
        frames(70);
        KeypadDispatcher::instance().dispatchBack(); // b is off stage: not asked again
        EXPECT_EQ(d.getRunningScene(), c.get()) << k.what;
        EXPECT_EQ(c->getPosition(), Vec2(0, 0)) << k.what;
        EXPECT_EQ(d.sceneStackSize(), k.stack) << k.what;
        EXPECT_FALSE(b->isRunning()) << k.what;
        EXPECT_EQ(b->numberOfRunningActions(), 0u) << k.what;
        EXPECT_TRUE(TouchDispatcher::instance().isDispatchEvents()) << k.what;
        Lines expected = start;
        expected.insert(expected.end(), k.log.begin(), k.log.end());
        EXPECT_EQ(log, expected) << k.what;
        d.end();
        // The callback refers to c and k, which belong to this pass of the loop, so it is dropped
        // before they go.
        bLayer->onBack = nullptr;
    }
}

TEST_F(CoreTest, EndingMidSlideTakesTheIncomingSceneOffStage) {
    Lines log;
    auto& d = Director::instance();
    d.replaceScene(sceneWith(Probe::make(&log, "a")));
    frames(1);
    Probe* bLayer = Probe::make(&log, "b");
    bLayer->setKeypadEnabled(true);
    RefPtr<Scene> b(sceneWith(bLayer)); // outlives the director's scenes
    d.replaceScene(TransitionSlideInR::create(0.5f, b.get()));
    frames(10);
    d.end();
    // b is still alive here, so a missing b:back in the log proves that its exit took it off the
    // keypad dispatcher.
    KeypadDispatcher::instance().dispatchBack();
    // More than the 20 ticks the slide had left, so an action that survived the end would have
    // moved on or finished by now.
    frames(40);
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    EXPECT_EQ(log, (Lines{"a:enter", "a:ready", "b:enter", "a:exit", "b:exit", "a:cleanup", "b:cleanup"}));
}

// Two buttons in one frame: one replaces the scene through a fade, the
// other pushes a scene over it (found by the monkey: the display's home and
// draw buttons pressed together). The pushed scene runs first; the fade
// follows once it is popped. Every scene that goes off stage exits first,
// so nothing freed stays registered for keys.
TEST_F(CoreTest, ATransitionAndAPushAskedForInOneFrameEachLeaveTheStageCleanly) {
    Lines log;
    auto& d = Director::instance();
    Probe* display = Probe::make(&log, "display");
    display->setKeypadEnabled(true);
    d.replaceScene(sceneWith(display));
    frames(1);
    Probe* start = Probe::make(&log, "start");
    start->setKeypadEnabled(true);
    Probe* studio = Probe::make(&log, "studio");
    studio->setKeypadEnabled(true);
    studio->onBack = [&] { d.popScene(); };
    // The slide is asked for first but has to wait: display exits for the pushed studio, and the
    // slide to start begins once studio is popped.
    d.replaceScene(TransitionSlideInR::create(0.2f, sceneWith(start)));
    d.pushScene(sceneWith(studio));
    frames(2);
    KeypadDispatcher::instance().dispatchBack(); // the studio pops itself
    // The slide takes 12 ticks at 0.2 s, so it has handed over well before these are used up.
    frames(30);
    KeypadDispatcher::instance().dispatchBack(); // reaches only the scene on stage
    frames(1);
    // display exits once and does not enter again for the delayed slide, yet its cleanup still
    // waits until that slide has handed over.
    EXPECT_EQ(log,
              (Lines{"display:enter", "display:ready", "display:exit", "studio:enter", "studio:ready", "studio:back",
                     "studio:exit", "studio:cleanup", "start:enter", "start:ready", "display:cleanup", "start:back"}));
    d.end();
}
