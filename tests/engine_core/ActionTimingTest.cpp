#include "CoreFixture.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace eng;

namespace {
// The frame (1-based) on which the callback at the end of the action ran.
int frameOfCallback(CoreTest* t, Node* n, FiniteTimeAction* a, int maxFrames) {
    int frame = 0, hit = -1;
    n->runAction(Sequence::create({a, CallFunc::create([&] { hit = frame; })}));
    for (frame = 1; frame <= maxFrames && hit < 0; ++frame) Director::instance().tick(1.0f / 60.0f);
    return hit;
}
} // namespace

TEST_F(CoreTest, ActionOfDurationEndsOnTheFrameThatReachesIt) {
    struct Case { const char* name; float seconds; int frame; };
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
    EXPECT_EQ(frameOfCallback(this, n, Sequence::createWithArray(steps), 400), 150);
    EXPECT_FLOAT_EQ(n->getPosition().x, 100.0f);
}

TEST_F(CoreTest, IntervalActionsLandExactlyOnTheirTargets) {
    Node* n = Node::create();
    stage()->addChild(n);
    n->setOpacity(40);
    n->runAction(Spawn::create({MoveTo::create(0.5f, Vec2(10, 20)), ScaleTo::create(0.25f, 2.0f),
                                RotateBy::create(0.5f, 90), FadeTo::create(0.5f, 200), TintTo::create(0.1f, 10, 20, 30)}));
    frames(15);
    EXPECT_FLOAT_EQ(n->getScale(), 2.0f);  // the short part is done already
    EXPECT_LT(n->getPosition().x, 10.0f);
    frames(15);
    EXPECT_EQ(n->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(n->getRotation(), 90.0f);
    EXPECT_EQ(n->getOpacity(), 200);
    EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(CoreTest, RepeatAndJumpReturnToTheGround) {
    Node* n = Node::create();
    stage()->addChild(n);
    int calls = 0;
    n->runAction(Repeat::create(Sequence::create({JumpBy::create(0.2f, Vec2(30, 0), 15, 2), CallFunc::create([&] { ++calls; })}), 3));
    frames(36);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(n->getPosition().x, 90.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 0.0f);
}

TEST_F(CoreTest, RepeatForeverCarriesTheOvershoot) {
    Node* n = Node::create();
    stage()->addChild(n);
    int laps = 0;
    n->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.025f), CallFunc::create([&] { ++laps; })})));
    frames(60);
    EXPECT_EQ(laps, 40);
}

TEST_F(CoreTest, EasesKeepEndsAndBendTheMiddle) {
    struct Case { const char* name; ActionInterval* (*make)(ActionInterval*); bool slowStart; };
    const Case cases[] = {
        {"in", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }, true},
        {"out", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }, false},
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        stage()->addChild(n);
        n->runAction(c.make(MoveTo::create(1.0f, Vec2(100, 0))));
        frames(15);
        if (c.slowStart) EXPECT_LT(n->getPosition().x, 25.0f) << c.name;
        else EXPECT_GT(n->getPosition().x, 25.0f) << c.name;
        frames(45);
        EXPECT_FLOAT_EQ(n->getPosition().x, 100.0f) << c.name;
        n->removeFromParent();
    }
    Node* n = Node::create();
    stage()->addChild(n);
    n->runAction(EaseInOut::create(MoveTo::create(1.0f, Vec2(100, 0)), 2));
    frames(30);
    EXPECT_NEAR(n->getPosition().x, 50.0f, 0.01f);
}

TEST_F(CoreTest, CallbackMayRemoveItsOwnNode) {
    Node* n = Node::create();
    stage()->addChild(n);
    bool after = false;
    n->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                   CallFunc::create([&] { after = true; })}));
    frames(20);
    EXPECT_FALSE(after);  // clean-up stopped the rest of the sequence
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
}

TEST_F(CoreTest, ShowAndHide) {
    Node* n = Node::create();
    stage()->addChild(n);
    n->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1f), Show::create()}));
    frames(1);
    EXPECT_FALSE(n->isVisible());
    frames(6);
    EXPECT_TRUE(n->isVisible());
}
