/*
 * Drags tool sprites with one finger and checks where they end up, what their owner hears and
 * whether the touch goes on to a handler behind them. A sprite takes a touch wherever it lands,
 * provided that it is shown, switched on and has an owner that agrees. The tests can therefore
 * press far from the sprite, and the handler behind counts the touches that no sprite took.
 */
#include "tests/props/SpriteStage.h"

#include "props/touchable/KWTouchableSprite.h"

using namespace eng;
using props_test::SpriteStage;

namespace {

struct DragRecorder : KWTouchableSpriteDelegate {
    bool allow = true;
    int started = 0, moved = 0, ended = 0;
    void didStartMovingSprite(KWTouchableSprite*) override { ++started; }
    void didMoveSprite(KWTouchableSprite*) override { ++moved; }
    void didEndMovingSprite(KWTouchableSprite*) override { ++ended; }
    bool shouldSpriteMove(KWTouchableSprite*, Touch*) override { return allow; }
};

// Whatever handler comes after the drag sprites.
struct Below : TargetedTouchDelegate {
    int began = 0;
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
};

class TouchableSpriteTest : public SpriteStage {
protected:
    void SetUp() override {
        SpriteStage::SetUp();
        // Sits behind the sprites to count what they let through. SpriteStage::TearDown removes it
        // from the dispatcher while this fixture's member still exists.
        TouchDispatcher::instance().addTargetedDelegate(&below, 10, true);
    }
    KWTouchableSprite* tool(Node* parent, DragRecorder& delegate, Vec2 at = Vec2(100, 100)) {
        KWTouchableSprite* t = KWTouchableSprite::spriteWithFileName("tool.png");
        EXPECT_NE(t, nullptr);
        t->setPosition(at);
        parent->addChild(t);
        t->setDelegate(&delegate);
        return t;
    }
    // Makes one start, two moves and one end, with a frame after each, so four accepted drags
    // report eight moves.
    void drag(Vec2 from, Vec2 to) {
        down(from);
        move(from + (to - from) * 0.5f);
        move(to);
        up(to);
    }
    DragRecorder recorder;
    Below below;
};

} // namespace

TEST_F(TouchableSpriteTest, MovesByTheFingersDisplacementInItsParentsSpaceWhateverItsOwnScaleOrTurn) {
    struct Case {
        float parentScale, parentTurn, ownScale, ownTurn;
    };
    const Case cases[] = {{1, 0, 1, 0}, {1, 0, 0.5f, 45}, {2, 0, 3, -90}, {0.5f, 90, 1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "parent ×" << c.parentScale << " " << c.parentTurn << "°, own ×"
                                          << c.ownScale << " " << c.ownTurn << "°");
        Node* parent = Node::create();
        parent->setPosition(40, 60);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentTurn);
        stage()->addChild(parent);
        KWTouchableSprite* t = tool(parent, recorder);
        t->setScale(c.ownScale);
        t->setRotation(c.ownTurn);
        const Vec2 start = t->getPosition();
        // The finger starts away from the sprite: it does not jump there.
        const Vec2 from(200, 300), to(230, 260);
        drag(from, to);
        // Only the difference counts, so the parent's position drops out. Under the parent of
        // scale 2 the finger's (30, −40) becomes (15, −20), and the sprite goes from (100, 100) to
        // (115, 80).
        const Vec2 expected = start + (parent->convertToNodeSpace(to) - parent->convertToNodeSpace(from));
        EXPECT_NEAR(t->getPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(t->getPosition().y, expected.y, 1e-3);
        parent->removeFromParentAndCleanup(true);
    }
    EXPECT_EQ(recorder.started, 4);
    EXPECT_EQ(recorder.moved, 8);
    EXPECT_EQ(recorder.ended, 4);
    EXPECT_EQ(below.began, 0); // each drag swallowed its touch
}

TEST_F(TouchableSpriteTest, AnInvisibleSpriteOrARefusingOwnerLetsTheTouchThrough) {
    Node* layer = Node::create();
    stage()->addChild(layer);
    KWTouchableSprite* t = tool(layer, recorder);

    // One obstacle at a time: the sprite hidden, then its parent hidden, then the owner refusing.
    // The first two are undone before the next drag, so each touch counted below has a single
    // cause.
    t->setVisible(false);
    drag(Vec2(100, 100), Vec2(150, 150));
    t->setVisible(true);
    layer->setVisible(false);
    drag(Vec2(100, 100), Vec2(150, 150));
    layer->setVisible(true);
    recorder.allow = false;
    drag(Vec2(100, 100), Vec2(150, 150));

    EXPECT_EQ(below.began, 3);
    EXPECT_EQ(recorder.started + recorder.moved + recorder.ended, 0);
    EXPECT_EQ(t->getPosition(), Vec2(100, 100));
}

TEST_F(TouchableSpriteTest, EveryDragEndsOnceAlsoWhenCancelled) {
    KWTouchableSprite* t = tool(stage(), recorder);
    down(Vec2(10, 10));
    move(Vec2(20, 10));
    EXPECT_TRUE(t->isMovingSprite());
    // A cancel ends the drag as a lifted finger does: the owner hears one end, and the sprite can
    // be dragged again.
    TouchDispatcher::instance().touchCancel(0, Vec2(20, 10));
    frames(1);
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_FALSE(t->isMovingSprite());
    drag(Vec2(10, 10), Vec2(30, 10));
    EXPECT_EQ(recorder.started, 2);
    EXPECT_EQ(recorder.ended, 2);
}

TEST_F(TouchableSpriteTest, SwitchedOffMidDragItStaysPutAndReportsNoEnd) {
    KWTouchableSprite* t = tool(stage(), recorder);
    down(Vec2(10, 10));
    move(Vec2(30, 10));
    // From here the sprite no longer hears even the touch it had already taken, so neither the
    // next move nor the lift reaches it.
    t->setTouchEnabled(false);
    const Vec2 stopped = t->getPosition();
    move(Vec2(60, 10));
    up(Vec2(60, 10));
    EXPECT_EQ(t->getPosition(), stopped);
    EXPECT_EQ(recorder.ended, 0);
    EXPECT_TRUE(t->isMovingSprite()); // the drag never heard its end
    drag(Vec2(10, 10), Vec2(60, 10));
    EXPECT_EQ(t->getPosition(), stopped);
    // The first touch was swallowed when it began, so only the drag after the switch-off is
    // counted.
    EXPECT_EQ(below.began, 1);
}

TEST_F(TouchableSpriteTest, TheNewestSpriteIsAskedFirstAndSwitchingBackOnMakesItTheNewest) {
    // Separate records tell which sprite took a drag. Both stand at the same place, so the order
    // of registration decides, not the position.
    DragRecorder older, newer;
    KWTouchableSprite* a = tool(stage(), older);
    KWTouchableSprite* b = tool(stage(), newer);
    drag(Vec2(10, 10), Vec2(20, 10));
    EXPECT_EQ(newer.started, 1);
    EXPECT_EQ(older.started, 0);

    a->setTouchEnabled(false);
    a->setTouchEnabled(true);
    drag(Vec2(10, 10), Vec2(20, 10));
    EXPECT_EQ(older.started, 1);
    EXPECT_EQ(newer.started, 1);
    // Each sprite was dragged once, by 10 points.
    EXPECT_EQ(b->getPosition(), Vec2(110, 100));
    EXPECT_EQ(a->getPosition(), Vec2(110, 100));
}

TEST_F(TouchableSpriteTest, WithoutAnOwnerNothingDragsIt) {
    // Not made with tool(), which would give it an owner.
    KWTouchableSprite* t = KWTouchableSprite::spriteWithFileName("tool.png");
    ASSERT_NE(t, nullptr);
    stage()->addChild(t);
    drag(Vec2(10, 10), Vec2(20, 10));
    EXPECT_EQ(below.began, 1);
    EXPECT_EQ(KWTouchableSprite::spriteWithFileName("missing.png"), nullptr);
}
