/*
 * Runs actions on nodes by ticking the director in steps of 1/60 s and checks the frame on which
 * they end, the values they leave and what happens when callbacks change the running set. Frame 1
 * is the first tick after an action starts, so a step of k/60 s has to end on frame k. One helper
 * times a single action through a callback placed after it; MarkedRuns starts thousands of actions
 * together, ticks them all at once and compares the frames of their marks. The later tests start,
 * stop or remove actions from inside a callback, while the actions are being stepped.
 */
#include "CoreFixture.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace eng;

namespace {
// The frame (1-based) on which the callback at the end of the action ran.
int frameOfCallback(CoreTest* t, Node* n, FiniteTimeAction* a, int maxFrames) {
    // The callback shares both variables by reference: it copies the current frame into hit, which
    // also ends the loop. If it has not run within maxFrames, the result is -1.
    int frame = 0, hit = -1;
    n->runAction(Sequence::create({a, CallFunc::create([&] { hit = frame; })}));
    for (frame = 1; frame <= maxFrames && hit < 0; ++frame) Director::instance().tick(1.0f / 60.0f);
    return hit;
}
} // namespace

TEST_F(CoreTest, ActionOfDurationEndsOnTheFrameThatReachesIt) {
    struct Case {
        const char* name;
        float seconds;
        int frame;
    };
    // 0.3 s is 18 frames, though neither 0.3 nor 1/60 is exact in binary, so rounding must not
    // cost a 19th. A zero duration still needs one tick to be carried out.
    const Case cases[] = {{"one second", 1.0f, 60}, {"half", 0.5f, 30}, {"0.3", 0.3f, 18}, {"zero", 0.0f, 1}};
    for (const auto& c : cases) {
        Node* n = Node::create();
        stage()->addChild(n);
        EXPECT_EQ(frameOfCallback(this, n, DelayTime::create(c.seconds), 200), c.frame) << c.name;
        n->removeFromParent();
    }
}

TEST_F(CoreTest, LongChainsKeepTheirTiming) {
    // 100 steps of 0.025 s do not fall on frame edges; the remainder of each
    // must go to the next or the chain drifts by a frame per step.
    Node* n = Node::create();
    stage()->addChild(n);
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < 100; ++i) steps.push_back(MoveBy::create(0.025f, Vec2(1, 0)));
    // Each step lasts 1.5 frames, so 100 of them take 2.5 s, or 150 frames. If every step were
    // rounded up to whole frames, the chain would need 200.
    EXPECT_EQ(frameOfCallback(this, n, Sequence::createWithArray(steps), 400), 150);
    EXPECT_FLOAT_EQ(n->getPosition().x, 100.0f);
}

TEST_F(CoreTest, IntervalActionsLandExactlyOnTheirTargets) {
    Node* n = Node::create();
    stage()->addChild(n);
    n->setOpacity(40);
    n->runAction(
        Spawn::create({MoveTo::create(0.5f, Vec2(10, 20)), ScaleTo::create(0.25f, 2.0f), RotateBy::create(0.5f, 90),
                       FadeTo::create(0.5f, 200), TintTo::create(0.1f, 10, 20, 30)}));
    // 15 frames are 0.25 s: the scale has just finished, while the move is only half way.
    frames(15);
    EXPECT_FLOAT_EQ(n->getScale(), 2.0f); // the short part is done already
    EXPECT_LT(n->getPosition().x, 10.0f);
    frames(15);
    EXPECT_EQ(n->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(n->getRotation(), 90.0f);
    EXPECT_EQ(n->getOpacity(), 200);
    EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
    // The spawn counts as running until its longest part is done, then leaves the node as a whole.
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(CoreTest, RepeatAndJumpReturnToTheGround) {
    Node* n = Node::create();
    stage()->addChild(n);
    int calls = 0;
    n->runAction(Repeat::create(
        Sequence::create({JumpBy::create(0.2f, Vec2(30, 0), 15, 2), CallFunc::create([&] { ++calls; })}), 3));
    // Three passes of 0.2 s, 12 frames each. The x offsets add up to 3 * 30 = 90, while every jump
    // comes back to the height it began at.
    frames(36);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(n->getPosition().x, 90.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 0.0f);
}

TEST_F(CoreTest, RepeatForeverCarriesTheOvershoot) {
    Node* n = Node::create();
    stage()->addChild(n);
    int laps = 0;
    n->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.025f), CallFunc::create([&] { ++laps; })})));
    frames(60);
    // A lap takes 1.5 frames, so one second holds 40. If the remainder were dropped at the end of
    // each lap, a lap would take 2 frames and only 30 would fit.
    EXPECT_EQ(laps, 40);
}

TEST_F(CoreTest, EasesKeepEndsAndBendTheMiddle) {
    struct Case {
        const char* name;
        ActionInterval* (*make)(ActionInterval*);
        bool slowStart;
    };
    const Case cases[] = {
        {"in", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }, true},
        {"out", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }, false},
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        stage()->addChild(n);
        n->runAction(c.make(MoveTo::create(1.0f, Vec2(100, 0))));
        // A quarter of the way through, a move without easing would be at 25; the two eases must
        // lie on opposite sides of that.
        frames(15);
        if (c.slowStart) {
            EXPECT_LT(n->getPosition().x, 25.0f) << c.name;
        } else EXPECT_GT(n->getPosition().x, 25.0f) << c.name;
        frames(45);
        EXPECT_FLOAT_EQ(n->getPosition().x, 100.0f) << c.name;
        n->removeFromParent();
    }
    Node* n = Node::create();
    stage()->addChild(n);
    n->runAction(EaseInOut::create(MoveTo::create(1.0f, Vec2(100, 0)), 2));
    frames(30);
    // The curve is symmetric, so half the time gives half the distance whatever the rate.
    EXPECT_NEAR(n->getPosition().x, 50.0f, 0.01f);
}

TEST_F(CoreTest, CallbackMayRemoveItsOwnNode) {
    Node* n = Node::create();
    stage()->addChild(n);
    bool after = false;
    n->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                          CallFunc::create([&] { after = true; })}));
    // Well past the callback at 0.1 s, about frame 6. From here on the test asks only the stage,
    // as the removed node may no longer exist.
    frames(20);
    EXPECT_FALSE(after); // clean-up stopped the rest of the sequence
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
}

TEST_F(CoreTest, ShowAndHide) {
    Node* n = Node::create();
    stage()->addChild(n);
    n->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1f), Show::create()}));
    frames(1);
    EXPECT_FALSE(n->isVisible());
    // The delay lasts 6 frames, so by frame 7 the node must be visible again.
    frames(6);
    EXPECT_TRUE(n->isVisible());
}

namespace {
// Runs many actions side by side, one node each, and records the frames on
// which their marks fire; frame 1 is the first tick after they start.
class MarkedRuns {
public:
    using Mark = std::function<FiniteTimeAction*()>;

    explicit MarkedRuns(Scene* stage) : stage_(stage) {}

    // make builds the action from a function that returns a fresh mark.
    void add(std::string name, std::vector<int> expected, const std::function<FiniteTimeAction*(const Mark&)>& make) {
        // Each Run has its own heap block because its marks keep a plain pointer to it; the block
        // stays put when runs_ grows. The marks also point to this object, which therefore must
        // not move or die before check() has removed the nodes.
        auto run = std::make_unique<Run>();
        run->name = std::move(name);
        run->expected = std::move(expected);
        // Takes the last entry as the latest, so expected must be in ascending order; an empty
        // list counts as 0.
        last_ = std::max(last_, run->expected.empty() ? 0 : run->expected.back());
        Run* r = run.get();
        Node* n = Node::create();
        stage_->addChild(n);
        // make is called at once and not stored, so callers may capture loop variables by
        // reference. The frame number is read when a mark fires, not when it is made.
        n->runAction(make([this, r] { return CallFunc::create([this, r] { r->fired.push_back(frame_); }); }));
        runs_.push_back(std::move(run));
    }

    // Ticks past the last expected mark and reports the runs that went wrong.
    void check(int reportAtMost = 5) {
        // The two extra ticks catch marks that come a little late or once too often; a mark later
        // than that shows up as missing.
        for (frame_ = 1; frame_ <= last_ + 2; ++frame_) Director::instance().tick(1.0f / 60.0f);
        int wrong = 0;
        for (auto& r : runs_) {
            // Compares order and number as well as frames, so two marks on the same frame must
            // both be there.
            if (r->fired == r->expected) continue;
            // Further failures are still counted for the total below, but no longer printed one by
            // one.
            if (++wrong > reportAtMost) continue;
            std::string got;
            for (int f : r->fired) got += " " + std::to_string(f);
            ADD_FAILURE() << r->name << ": marks on frames" << got;
        }
        EXPECT_EQ(wrong, 0) << "of " << runs_.size() << " runs";
        // Drops the actions along with their nodes, so no callback is left that points to this
        // object or its runs.
        stage_->removeAllChildrenWithCleanup();
    }

private:
    struct Run {
        std::string name;
        std::vector<int> expected, fired;
    };
    Scene* stage_;
    std::vector<std::unique_ptr<Run>> runs_;
    // frame_ stays 0 until check() starts ticking, so a mark that fired as early as add() would be
    // recorded as frame 0 and fail.
    int frame_ = 0, last_ = 0;
};

float frames60(int k) { return k / 60.0f; }
} // namespace

TEST_F(CoreTest, CompositeStepsEndOnTheFrameThatReachesThem) {
    // Frame-aligned steps of every length from 1 to 120 frames after a lead of
    // 1 to 240: rounding in the composite's own clock must never push a step
    // past the frame that reaches its end.
    MarkedRuns runs(stage());
    // k2 takes the 35 values 1, 8, ... 239, which makes 4200 pairs, each with a sequence and a
    // spawn. With the 2100 nested runs for k1 up to 60, 10500 runs tick side by side.
    for (int k1 = 1; k1 <= 120; ++k1)
        for (int k2 = 1; k2 <= 240; k2 += 7) {
            const std::string at = " k1=" + std::to_string(k1) + " k2=" + std::to_string(k2);
            // For k1 = 2 and k2 = 8 the marks are due on frames 2 and 10.
            runs.add("sequence" + at, {k1, k1 + k2}, [&](const MarkedRuns::Mark& mark) {
                return Sequence::create(
                    {DelayTime::create(frames60(k1)), mark(), DelayTime::create(frames60(k2)), mark()});
            });
            // The same two frames, reached by parallel branches: the second waits for the whole k1
            // + k2 by itself, so nothing is carried over from a first step.
            runs.add("spawn" + at, {k1, k1 + k2}, [&](const MarkedRuns::Mark& mark) {
                return Spawn::create({Sequence::create({DelayTime::create(frames60(k1)), mark()}),
                                      Sequence::create({DelayTime::create(frames60(k1 + k2)), mark()})});
            });
            // Keeps the nested runs to at most 239 + 3 * 60 = 419 frames, and check() ticks
            // everything for as long as the longest run needs.
            if (k1 > 60) continue;
            // A sequence inside a repeat inside a sequence, after a lead.
            runs.add("nested" + at, {k2 + k1, k2 + 2 * k1, k2 + 3 * k1, k2 + 3 * k1},
                     [&](const MarkedRuns::Mark& mark) {
                         // For k1 = 2 and k2 = 8 the passes end on frames 10, 12 and 14. The mark
                         // after the repeat takes no time, so it fires on 14 too, which is why the
                         // last frame is expected twice.
                         return Sequence::create(
                             {DelayTime::create(frames60(k2)),
                              Repeat::create(Sequence::create({DelayTime::create(frames60(k1)), mark()}), 3), mark()});
                     });
        }
    runs.check();
}

TEST_F(CoreTest, RepeatRunsEachPassOnItsOwnFrame) {
    MarkedRuns runs(stage());
    for (int k = 1; k <= 60; ++k)
        for (unsigned times = 2; times <= 12; ++times) {
            std::vector<int> expected;
            // Pass i ends on frame k * i: with k = 5 and three passes, on 5, 10 and 15. Two passes
            // must never end on one frame, nor may one slip to the next.
            for (unsigned i = 1; i <= times; ++i) expected.push_back(k * static_cast<int>(i));
            runs.add("k=" + std::to_string(k) + " times=" + std::to_string(times), expected,
                     [&](const MarkedRuns::Mark& mark) {
                         return Repeat::create(Sequence::create({DelayTime::create(frames60(k)), mark()}), times);
                     });
        }
    runs.check();
}

TEST_F(CoreTest, EasedCompositesKeepTheirEnds) {
    Node* n = Node::create();
    stage()->addChild(n);
    int calls = 0;
    n->runAction(
        EaseInOut::create(Sequence::create({MoveBy::create(0.5f, Vec2(50, 0)), CallFunc::create([&] { ++calls; }),
                                            MoveBy::create(0.5f, Vec2(50, 0))}),
                          2));
    frames(15);
    EXPECT_LT(n->getPosition().x, 25.0f); // eased in: behind the linear pace
    frames(15);
    EXPECT_NEAR(n->getPosition().x, 50.0f, 0.01f);
    frames(30);
    // The callback sits right at the half-way point, so its count is read at the end: it must have
    // been neither skipped nor run twice.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(n->getPosition().x, 100.0f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(CoreTest, ActionStartedInACallbackRunsItsFullTime) {
    // The node running the callback, nodes before and after it that have
    // actions of their own, and one that has none: a one-second move started
    // from the callback waits for the next frame and takes 60 frames on each.
    struct Case {
        const char* name;
        bool busy;
    };
    const Case cases[] = {
        {"busy, stepped earlier", true}, {"the caller", true}, {"busy, stepped later", true}, {"idle", false}};
    std::vector<Node*> nodes;
    for (const auto& c : cases) {
        Node* n = Node::create();
        stage()->addChild(n);
        // The long delay gives the node a running action before the callback starts the move; the
        // idle node gets its first action from the callback itself.
        if (c.busy) n->runAction(DelayTime::create(100));
        nodes.push_back(n);
    }
    nodes[1]->runAction(CallFunc::create([&] {
        for (Node* n : nodes) n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    }));
    // The callback runs in this frame. Even a node stepped after the caller must not move yet, so
    // all four start level.
    frames(1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->getPosition().x, 0.0f) << cases[i].name;
    }
    // 60 frames since the start but only 59 of the move, at one point per frame.
    frames(59);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(nodes[i]->getPosition().x, 59.0f, 1e-3f) << cases[i].name;
    }
    frames(1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_FLOAT_EQ(nodes[i]->getPosition().x, 60.0f) << cases[i].name;
    }
}

TEST_F(CoreTest, StoppingAnActionFromAnotherLeavesTheRestInStep) {
    // Three actions on one node; the middle one stops one of them from its
    // first step. The others keep their pace; the stopped one is not stepped.
    enum Victim { Earlier, Itself, Later };
    struct Case {
        const char* name;
        Victim victim;
        float lastX;
    };
    // lastX is where the moving action has brought the node after one frame: 60 points in 60
    // frames make 1, or 0 if that action is the one stopped before its first step.
    const Case cases[] = {{"earlier", Earlier, 1}, {"itself", Itself, 1}, {"later", Later, 0}};
    for (const auto& c : cases) {
        Node* n = Node::create();
        stage()->addChild(n);
        Action* first = n->runAction(DelayTime::create(10));
        Action* victim = nullptr;
        Action* middle =
            n->runAction(Sequence::create({CallFunc::create([&] { n->stopAction(victim); }), DelayTime::create(10)}));
        Action* last = n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
        // Set only once all three actions exist. The callback holds the variable by reference and
        // reads it on the first tick, so this has to come before frames(1).
        victim = c.victim == Earlier ? first : c.victim == Itself ? middle : last;
        frames(1);
        EXPECT_NEAR(n->getPosition().x, c.lastX, 1e-3f) << c.name;
        EXPECT_EQ(n->numberOfRunningActions(), 2u) << c.name;
        frames(59);
        // Frame 60 in all: the move is complete at 60 points, or still at 0 if it was stopped.
        EXPECT_NEAR(n->getPosition().x, c.lastX * 60, 1e-3f) << c.name;
        n->removeFromParent();
    }
}

TEST_F(CoreTest, DurationsThatAreNotANumberOrNegativeFinishAtOnce) {
    struct Case {
        const char* name;
        float seconds;
    };
    // Every ordered comparison with NaN is false, so a plain test for elapsed time reaching the
    // duration would never succeed and the action would run for ever.
    const Case cases[] = {{"NaN", std::numeric_limits<float>::quiet_NaN()}, {"negative", -0.5f}};
    for (const auto& c : cases) {
        Node* n = Node::create();
        stage()->addChild(n);
        EXPECT_EQ(frameOfCallback(this, n, DelayTime::create(c.seconds), 10), 1) << c.name;
        // The move must also cover its full distance in that one frame, without the bad duration
        // getting into the position.
        n->runAction(MoveBy::create(c.seconds, Vec2(60, 0)));
        frames(1);
        EXPECT_FLOAT_EQ(n->getPosition().x, 60.0f) << c.name;
        EXPECT_EQ(n->numberOfRunningActions(), 0u) << c.name;
        n->removeFromParent();
    }
}
