/*
 * Moves a scroll view by code and by finger, and checks its offset and what it reports to its
 * delegate. SetUp starts the view with its top row showing and attaches a Recorder, whose log is
 * compared with the expected path of the container. Expected offsets are the start offset plus the
 * finger's vertical travel. Gliding, bouncing and animated moves need frames to run, so the tests
 * choose how much time passes before they look.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/ui/UiFixture.h"

#include <vector>

using namespace eng;
using ui_test::box;
using ui_test::UiTest;
using ui_test::Witness;

namespace {

// Both lists grow by one entry per report, so the same index gives the offset and whether a finger
// was dragging at that moment.
struct Recorder : ScrollViewDelegate {
    std::vector<Vec2> offsets;
    std::vector<bool> dragging;
    void scrollViewDidScroll(ScrollView* view) override {
        offsets.push_back(view->getContentOffset());
        dragging.push_back(view->isDragging());
    }
};

// A 200 x 300 view at (60, 100) onto a 200 x 900 container, scrolling
// vertically; offsets run from (0, -600) (top in view) to (0, 0).
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create(Size(200, 300));
        view->setPosition(Vec2(60, 100));
        view->setDirection(ScrollViewDirection::Vertical);
        view->getContainer()->setContentSize(Size(200, 900));
        view->updateInset();
        view->setContentOffset(Vec2(0, -600));
        // Attached after the starting offset is set, so the log begins empty. The recorder is a
        // fixture member, so it is still there when TearDown ends the scene.
        view->setDelegate(&recorder);
        stage()->addChild(view);
    }
    static void drag(float x, float fromY, float toY, int steps) {
        auto& d = TouchDispatcher::instance();
        d.touchDown(0, Vec2(x, fromY));
        // A frame runs after a move but none after the lift, so the caller sees the offset before
        // a glide or bounce sets in. x drifts by 1 a step, which a vertical view must ignore.
        for (int i = 1; i <= steps; ++i) {
            d.touchMove(0, Vec2(x + i, fromY + (toY - fromY) * i / steps));
            frames(1);
        }
        d.touchUp(0, Vec2(x, toY));
    }

    ScrollView* view = nullptr;
    Recorder recorder;
};

TEST_F(ScrollViewTest, SetsOffsetsWithAndWithoutAnimation) {
    view->setContentOffset(Vec2(0, -300));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_EQ(recorder.offsets.size(), 1u);

    recorder.offsets.clear();
    view->setContentOffset(Vec2(0, -100), true);
    // An animated change has no effect until a frame runs; 0.15 s at 60 frames a second is 9
    // frames, hence at least 8 reports.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    seconds(0.3f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
    ASSERT_GE(recorder.offsets.size(), 8u); // every frame of the 0.15 s
    EXPECT_EQ(recorder.offsets.back(), Vec2(0, -100));
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, DraggingMovesTheContainerVerticallyAndIsReported) {
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, Vec2(150, 200));
    EXPECT_TRUE(view->isDragging());
    d.touchMove(0, Vec2(170, 250));
    // The finger went up 50, so -600 + 50 = -550; the 20 to the right does not count. Going down
    // 20 next gives -570.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -550));
    d.touchMove(0, Vec2(170, 230));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -570));
    d.touchUp(0, Vec2(170, 230));
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(recorder.offsets, (std::vector<Vec2>{{0, -550}, {0, -570}}));
    EXPECT_EQ(recorder.dragging, (std::vector<bool>{true, true}));

    // After the lift it glides on a little in the same direction, then stops.
    seconds(2);
    EXPECT_LT(view->getContentOffset().y, -570);
    EXPECT_GE(view->getContentOffset().y, -600);
    EXPECT_FALSE(recorder.dragging.back());
}

TEST_F(ScrollViewTest, BouncesBackFromPastTheEdge) {
    drag(150, 350, 200, 10); // pulls the top row 150 down past its place
    // Past the edge the container still follows the finger one to one: -600 - 150 = -750. The
    // seconds after that let it settle exactly on the limit.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -750);
    seconds(3);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));

    view->setContentOffset(Vec2(0, 0));
    drag(150, 150, 300, 10); // and the bottom row up past its place
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 150);
    seconds(3);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, WithoutBounceNeverLeavesTheBounds) {
    view->setBounceable(false);
    view->setContentOffset(Vec2(0, -590));
    // The finger goes 10 down a step, so the first step already reaches -600 and the other four
    // must not pass it.
    drag(150, 200, 150, 5);
    for (const Vec2& o : recorder.offsets) {
        EXPECT_GE(o.y, -600);
        EXPECT_LE(o.y, 0);
    }
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, ClaimsOnlyTouchesInsideItsViewWithoutSwallowing) {
    Witness below;
    TouchDispatcher::instance().addTargetedDelegate(&below, 10, false);
    TouchDispatcher::instance().touchDown(0, Vec2(20, 200)); // left of the view
    EXPECT_FALSE(view->isDragging());
    TouchDispatcher::instance().touchUp(0, Vec2(20, 200));
    drag(150, 200, 260, 3);
    EXPECT_EQ(below.began, 2); // the view does not swallow
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -540));
    TouchDispatcher::instance().removeDelegate(&below);
}

TEST_F(ScrollViewTest, TouchSwitchAndPriority) {
    seconds(1);
    recorder.offsets.clear();
    view->setTouchEnabled(false);
    drag(150, 200, 260, 3);
    EXPECT_TRUE(recorder.offsets.empty());

    // At -129 the view sees the touch before a swallowing handler at -128.
    view->setTouchEnabled(true);
    Witness swallower;
    TouchDispatcher::instance().addTargetedDelegate(&swallower, -128, true);
    drag(150, 200, 260, 3);
    EXPECT_TRUE(recorder.offsets.empty());
    view->setTouchPriority(-129);
    drag(150, 200, 260, 3);
    EXPECT_FALSE(recorder.offsets.empty());
    TouchDispatcher::instance().removeDelegate(&swallower);
}

TEST_F(ScrollViewTest, MenuInTheContainerSeesTheSameTouches) {
    int picks = 0;
    auto* item = MenuItemSprite::create(box(200, 100), nullptr, [&](MenuItem*) { ++picks; });
    item->setPosition(Vec2(100, 650)); // container y 600..700, shown at world 100..200
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2(0, 0));
    view->getContainer()->addChild(menu);
    view->setTouchPriority(-129);
    // The view claims the touch without swallowing it, so the menu still gets its pick. `picks` is
    // a local captured by reference, so the item must not be tapped once this body ends.
    tap(Vec2(160, 150));
    EXPECT_EQ(picks, 1);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, ReplacingOrRemovingTheContainerIsSafe) {
    Node* fresh = Node::create();
    fresh->setContentSize(Size(200, 400));
    view->setContainer(fresh);
    EXPECT_EQ(view->getContainer(), fresh);
    // The limit follows the new container's height, 300 - 400 = -100, with no updateInset() call
    // in between.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -100));
    view->setContentOffset(Vec2(0, -50), true);
    // The animated move is still under way here. The frames and the drag that follow find no
    // container to work on, and the offset reads as zero.
    view->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(view->getContainer(), nullptr);
    seconds(0.5f);
    drag(150, 200, 260, 3);
    EXPECT_EQ(view->getContentOffset(), Vec2());
}

} // namespace
