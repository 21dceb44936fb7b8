/*
 * Checks when scheduled callbacks fire on the fixture's fixed clock of 60 frames a second. Nodes
 * on stage get their callbacks as frames(n) advances, and the tests count the runs.
 */
#include "CoreFixture.h"

#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

using namespace eng;

TEST_F(CoreTest, IntervalsKeepTheirRateOnTheFixedClock) {
    struct Case {
        float interval;
        int perSecond;
    };
    // 0.01 is shorter than a frame, so 100 runs in 60 frames need some frames to fire more than
    // once. Interval 0 means once a frame.
    for (const Case c : {Case{0.02f, 50}, Case{0.01f, 100}, Case{0.1f, 10}, Case{0.0f, 60}}) {
        Node* n = Node::create();
        stage()->addChild(n);
        int runs = 0;
        n->schedule([&](float) { ++runs; }, "step", c.interval);
        frames(60);
        EXPECT_EQ(runs, c.perSecond) << "interval " << c.interval;
        // The callback writes to runs, so the node has to leave before that counter goes out of
        // scope.
        n->removeFromParent();
    }
}

TEST_F(CoreTest, RepeatDelayAndOnce) {
    Node* n = Node::create();
    stage()->addChild(n);
    int repeated = 0, once = 0;
    n->schedule([&](float) { ++repeated; }, "three", 0.1f, 2, 0.5f); // at 0.5, 0.6, 0.7
    n->scheduleOnce([&](float) { ++once; }, "once", 0.25f);
    // 29 frames are 0.483 s, past 0.25 but short of 0.5, and the 30th reaches it. A repeat of 2
    // means three runs in all.
    frames(29);
    EXPECT_EQ(repeated, 0);
    EXPECT_EQ(once, 1);
    frames(1);
    EXPECT_EQ(repeated, 1);
    frames(60);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->isScheduled("three"));
}

TEST_F(CoreTest, NodesOffStageDoNotFire) {
    Node* n = Node::create();
    RefPtr<Node> hold(n);
    int runs = 0;
    n->schedule([&](float) { ++runs; }, "step", 0);
    frames(5);
    EXPECT_EQ(runs, 0);
    stage()->addChild(n);
    // Exactly 5 runs: the frames spent off stage are not made up for.
    frames(5);
    EXPECT_EQ(runs, 5);
}

TEST_F(CoreTest, CallbacksMayUnscheduleAndScheduleDuringTheTick) {
    Node* n = Node::create();
    stage()->addChild(n);
    int first = 0, second = 0;
    n->schedule(
        [&](float) {
            ++first;
            n->unschedule("first");
            // The new callback waits for the next frame, so 3 frames give one run of first and two
            // of second.
            n->schedule([&](float) { ++second; }, "second", 0);
        },
        "first", 0);
    frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(CoreTest, UpdateRunsEveryFrameInPriorityOrder) {
    struct Ticker : Node {
        std::vector<int>* log = nullptr;
        int id = 0;
        void update(float) override { log->push_back(id); }
    };
    std::vector<int> log;
    auto make = [&](int id, int priority) {
        auto* t = new Ticker();
        t->autorelease();
        t->log = &log;
        t->id = id;
        stage()->addChild(t);
        t->scheduleUpdateWithPriority(priority);
    };
    make(1, 5);
    make(2, -5);
    make(3, 5);
    frames(1);
    EXPECT_EQ(log, (std::vector<int>{2, 1, 3}));
}
