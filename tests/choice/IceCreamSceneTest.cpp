/*
 * Plays the ice cream filling scene with a simulated finger and reads the outcome back from the
 * layer. The fixture runs the scene, finds its layer and scoop, and takes the scoop's parent as
 * the space in which the drag helpers give their positions. A ball is a child of the scoop while
 * carried and of the container's back once dropped, so its place is compared in window coordinates
 * across the drop. dropBallAt() builds on moveScoop(), while pick() goes through the pop-up grid
 * to change the container or the flavour.
 */
#include "tests/choice/SceneFixture.h"

#include "choice/icecream/CM_FillingCreamScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TransitionFade.h"

#include <string>

using namespace eng;
using choice_test::SceneTest;

namespace {

// In the content's coordinates the tub lies at (96, 302.4) and the scoop's corner rests at (182.4,
// 235.2).
const Vec2 kTub(0.3f * 320, 0.63f * 480);
const Vec2 kScoopHome(0.57f * 320, 0.49f * 480);
const Vec2 kGrip(10, 10); // where the finger holds the scoop, from its corner

// Where the scoop's corner must be for its pick-up point to lie `d` right of the tub.
Vec2 besideTub(float d) { return kTub + Vec2(d, 0) - Vec2(20, 20); }

class IceCreamTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        run(CM_FillingCreamScene::scene());
        layer = layerOf<CM_FillingCreamScene>();
        ASSERT_NE(layer, nullptr);
        scoop = layer->getScoop();
        ASSERT_NE(scoop, nullptr);
        content = scoop->getParent();
    }
    Vec2 onScreen(Vec2 inContent) const { return content->convertToWorldSpace(inContent); }
    // A finger on the scoop moves its corner through `to`, one point a frame.
    void moveScoop(const std::vector<Vec2>& to, bool lift = true) {
        auto& d = TouchDispatcher::instance();
        // The finger goes down wherever the scoop is now, so the helper can be called again after
        // a drop. Content positions are turned into window points first, because the dispatcher
        // works in those.
        d.touchDown(0, onScreen(scoop->getPosition() + kGrip));
        frames(1);
        for (Vec2 p : to) {
            d.touchMove(0, onScreen(p + kGrip));
            frames(1);
        }
        // Without the lift, touch 0 stays down and the caller has to end it before starting
        // another drag.
        if (lift) {
            d.touchUp(0, onScreen(to.back() + kGrip));
            frames(1);
        }
    }
    // Scoops a ball and lets go with the scoop's corner at `at`; returns
    // where the carried ball was on the screen just before.
    Vec2 dropBallAt(Vec2 at) {
        // Passing the tub loads the scoop. The finger stays down because the carried ball is the
        // scoop's child only until the release. If none is carried, the result is (0, 0).
        moveScoop({besideTub(0), at}, false);
        Node* carried = scoop->getChildByTag(CM_FillingCreamScene::kCarriedBallTag);
        Vec2 where = carried ? scoop->convertToWorldSpace(carried->getPosition()) : Vec2();
        TouchDispatcher::instance().touchUp(0, onScreen(at + kGrip));
        frames(1);
        return where;
    }
    void pick(int tool, int cell) {
        // A bare item with the tool's tag stands for the pressed button and is enough to open that
        // tool's grid. The two waits let the pop-up settle, so the cell is tapped at its final
        // place and the grid is gone when the caller goes on.
        MenuItem* t = MenuItem::create();
        t->setTag(tool);
        layer->selectToolMenuItemMenuCallFunc(t);
        seconds(0.4f);
        std::vector<MenuItem*> cells = choice_test::cellsOf(openGrid());
        ASSERT_GT(cells.size(), static_cast<std::size_t>(cell));
        tap(centreOf(cells[cell]));
        seconds(0.4f);
    }
    static void expectAt(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

    CM_FillingCreamScene* layer = nullptr;
    Sprite* scoop = nullptr;
    Node* content = nullptr;
};

} // namespace

TEST_F(IceCreamTest, TheScoopTakesABallWithinThirtyPointsOfTheTub) {
    struct Case {
        float distance;
        bool takes;
    };
    // The cases close in on the limit from both sides: 29.9 still takes a ball, 30.1 does not. The
    // finger is lifted at the window's corner and not at the scoop, yet a held ball still drops,
    // so this loop leaves two balls.
    for (Case c : {Case{0, true}, Case{29.9f, true}, Case{30.1f, false}, Case{60, false}}) {
        SCOPED_TRACE(c.distance);
        moveScoop({besideTub(c.distance)}, false);
        EXPECT_EQ(layer->isHoldingBall(), c.takes);
        EXPECT_EQ(scoop->getChildByTag(CM_FillingCreamScene::kCarriedBallTag) != nullptr, c.takes);
        TouchDispatcher::instance().touchUp(0, Vec2());
        frames(1);
        EXPECT_FALSE(layer->isHoldingBall());
    }
    // Straight up from the tub counts the same.
    moveScoop({kTub + Vec2(0, 29.9f) - Vec2(20, 20)});
    EXPECT_EQ(layer->getBalls().size(), 3u); // with those of distances 0 and 29.9
}

TEST_F(IceCreamTest, ABallDropsUnderTheContainerBackWhereverTheScoopIsLetGo) {
    EXPECT_FALSE(layer->getNextItem()->isVisible());
    const Vec2 letGo(20, 30); // far from the container
    const Vec2 carriedWasAt = dropBallAt(letGo);
    std::vector<Sprite*> balls = layer->getBalls();
    ASSERT_EQ(balls.size(), 1u);
    Sprite* ball = balls[0];
    EXPECT_EQ(ball->getParent(), layer->getContainerBack());
    EXPECT_EQ(ball->getZOrder(), CM_FillingCreamScene::kDroppedBallZ);
    // The ball's parent has changed from the scoop to the container's back, so local positions
    // cannot be compared; equal window positions show that it did not jump.
    expectAt(ball->getParent()->convertToWorldSpace(ball->getPosition()), carriedWasAt);
    // Never picked a flavour: the start value 6, picture 7.
    EXPECT_EQ(ball->shownImageName(), "cm_zl_bjl_bjl_7.png");
    EXPECT_EQ(scoop->getChildByTag(CM_FillingCreamScene::kCarriedBallTag), nullptr);
    EXPECT_FALSE(layer->isHoldingBall());
    EXPECT_EQ(scoop->getPosition(), kScoopHome);
    EXPECT_TRUE(layer->getNextItem()->isVisible());
}

TEST_F(IceCreamTest, LettingGoBeforeTheTubDropsNothingButShowsNext) {
    // The pick-up point ends at (142.4, 265.2), about 59 points from the tub, so no ball is taken
    // on the way.
    moveScoop({kScoopHome - Vec2(30, 0), kScoopHome - Vec2(60, -10)});
    EXPECT_TRUE(layer->getBalls().empty());
    EXPECT_EQ(scoop->getPosition(), kScoopHome);
    EXPECT_TRUE(layer->getNextItem()->isVisible());
}

TEST_F(IceCreamTest, ReachingTheTubTwiceInOneDragTakesOneBall) {
    // The scoop is loaded at the first point, leaves the range, then comes back to distance 5
    // while still carrying, which must not add a second ball.
    moveScoop({besideTub(0), besideTub(100), besideTub(5), besideTub(0), Vec2(150, 100)});
    EXPECT_EQ(layer->getBalls().size(), 1u);
}

TEST_F(IceCreamTest, AnotherContainerKeepsTheBallsInPlace) {
    for (Vec2 at : {Vec2(170, 70), Vec2(180, 90), Vec2(160, 110)}) dropBallAt(at);
    std::vector<Sprite*> balls = layer->getBalls();
    ASSERT_EQ(balls.size(), 3u);
    std::vector<Vec2> before;
    for (Sprite* b : balls) before.push_back(b->getPosition());

    // Cell 4 is stored as index 4 and shown as picture 5, because the pictures count from 1.
    pick(CM_FillingCreamScene::kContainerTool, 4);
    EXPECT_EQ(GameSharedService::getGameInstance()->creamContainerIndex, 4);
    EXPECT_EQ(layer->getContainerBack()->shownImageName(), "cm_zl_rq_rqh_5.png");
    ASSERT_NE(layer->getContainerFront(), nullptr);
    EXPECT_EQ(layer->getContainerFront()->shownImageName(), "cm_zl_rq_rqq_5.png");
    // Counting by tag shows that the previous front was replaced and not just covered by the new
    // one.
    int fronts = 0;
    for (Node* n : content->getChildren()) fronts += n->getTag() == CM_FillingCreamScene::kContainerFrontTag;
    EXPECT_EQ(fronts, 1);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i]->getParent(), layer->getContainerBack());
        EXPECT_EQ(balls[i]->getPosition(), before[i]);
    }
}

TEST_F(IceCreamTest, AFlavourChangesTheTubAndTheBallsTakenAfterIt) {
    dropBallAt(Vec2(170, 70));
    // Flavour index 2 gives picture 3 for the tub and for the next ball; the ball dropped before
    // keeps picture 7.
    pick(CM_FillingCreamScene::kFlavourTool, 2);
    EXPECT_EQ(GameSharedService::getGameInstance()->creamFlavourIndex, 2);
    EXPECT_EQ(layer->getTubCream()->shownImageName(), "cm_tool_gj_bjl_3.png");
    dropBallAt(Vec2(180, 90));
    std::vector<Sprite*> balls = layer->getBalls();
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[0]->shownImageName(), "cm_zl_bjl_bjl_7.png");
    EXPECT_EQ(balls[1]->shownImageName(), "cm_zl_bjl_bjl_3.png");
}

// A dropped ball is dragged by its own rectangle, centred on it; a touch
// just beside it moves nothing.
TEST_F(IceCreamTest, ADroppedBallIsDraggedByItsOwnRectangle) {
    dropBallAt(Vec2(20, 30));
    Sprite* ball = layer->getBalls().at(0);
    Node* back = ball->getParent();
    const Vec2 start = ball->getPosition();
    const float halfWidth = ball->getContentSize().width / 2;
    const Vec2 centre = back->convertToWorldSpace(start);

    gesture({centre + Vec2(halfWidth + 2, 0), centre + Vec2(halfWidth + 40, 30)});
    EXPECT_EQ(ball->getPosition(), start);
    EXPECT_EQ(scoop->getPosition(), kScoopHome);

    // Starts 2 points inside the right edge and travels (20, 10). The ball must shift by that
    // travel and not snap its centre to the finger.
    gesture({centre + Vec2(halfWidth - 2, 0), centre + Vec2(halfWidth + 18, 10)});
    expectAt(back->convertToWorldSpace(ball->getPosition()), centre + Vec2(20, 10));
    EXPECT_EQ(layer->getBalls().size(), 1u); // moving a ball takes none
}

TEST_F(IceCreamTest, NextHandsTheBallsOnInDropOrderWithAFade) {
    dropBallAt(Vec2(170, 70));
    dropBallAt(Vec2(180, 90));
    std::vector<Sprite*> balls = layer->getBalls();
    layer->nextItemClick(nullptr);
    ASSERT_EQ(builds("CM_OrnamentCreamScene"), 1u);
    const std::vector<Node*>& scoops = built()["CM_OrnamentCreamScene"][0].scoops;
    ASSERT_EQ(scoops.size(), 2u);
    EXPECT_EQ(scoops[0], balls[0]);
    EXPECT_EQ(scoops[1], balls[1]);
    // The scene change takes effect with the next frame; only then is the fade on stage.
    frames(1);
    EXPECT_NE(dynamic_cast<TransitionFade*>(stage()), nullptr);
}
