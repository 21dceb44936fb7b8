#include "tests/choice/ChoiceFixture.h"

#include "engine/ui/Menu.h"

using namespace eng;
using choice_test::cellsOf;
using choice_test::ChoiceTest;
using choice_test::Grid;
using choice_test::viewOf;

class GridTouchTest : public ChoiceTest {
protected:
    // The scene's own button under the pop-up, covering the whole window.
    void open(int count) {
        run(Scene::create());
        MenuItem* under = MenuItem::create([this](MenuItem*) { ++sceneTaps; });
        under->setContentSize(Size(320, 480));
        under->setPosition(160, 240);
        Menu* menu = Menu::createWithItem(under);
        menu->setPosition(0, 0);
        stage()->addChild(menu, 1);
        grid.count = count;
        view = viewOf(RVScrollView::showPopupScrollViewWithDelegate(&grid));
        ASSERT_NE(view, nullptr);
        seconds(0.4f);
    }
    MenuItem* cell(int index) { return cellsOf(view).at(index); }
    bool allEnabled() {
        for (MenuItem* c : cellsOf(view))
            if (!c->isEnabled()) return false;
        return view->getItemsMenu()->isEnabled();
    }
    // A straight vertical drag, one move a frame.
    static std::vector<Vec2> path(Vec2 from, float dy, int moves) {
        std::vector<Vec2> points{from};
        for (int i = 1; i <= moves; ++i) points.push_back(from + Vec2(0, dy * i / moves));
        return points;
    }

    Grid grid;
    RVScrollView* view = nullptr;
    int sceneTaps = 0;
};

TEST_F(GridTouchTest, AFastDragPicksNothingAndDeadensTheCellsUntilTheFingerLifts) {
    open(30);
    const Vec2 start = centreOf(cell(5));
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, start);
    frames(1);
    d.touchMove(0, start + Vec2(0, 30));
    frames(1);
    EXPECT_FALSE(allEnabled());
    // Holding still over a cell afterwards does not bring it back.
    d.touchMove(0, start + Vec2(0, 31));
    frames(5);
    EXPECT_FALSE(cell(5)->isEnabled());
    d.touchUp(0, start + Vec2(0, 31));
    frames(1);
    EXPECT_TRUE(grid.picked.empty());
    EXPECT_TRUE(allEnabled());
    EXPECT_EQ(sceneTaps, 0);
}

TEST_F(GridTouchTest, ASlowTouchPicksTheCellItStartedOn) {
    open(30);
    gesture(path(centreOf(cell(6)), 12, 4)); // 3 points a step
    ASSERT_EQ(grid.picked.size(), 1u);
    EXPECT_EQ(grid.picked[0], 106);
    EXPECT_EQ(sceneTaps, 0);
}

TEST_F(GridTouchTest, ACancelledDragLeavesTheCellsAlive) {
    open(30);
    const Vec2 start = centreOf(cell(2));
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, start);
    d.touchMove(0, start + Vec2(0, 40));
    d.touchCancel(0, start + Vec2(0, 40));
    frames(1);
    EXPECT_TRUE(allEnabled());
    tap(centreOf(cell(2)));
    EXPECT_EQ(grid.picked.size(), 1u);
}

TEST_F(GridTouchTest, AGridThatFitsTakesPlainTapsAndShieldsTheScene) {
    open(12);
    EXPECT_FALSE(view->isGridTouchEnabled());
    tap(Vec2(160, 60)); // below the cells
    tap(Vec2(300, 470));
    seconds(0.4f);
    EXPECT_TRUE(grid.picked.empty());
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_EQ(viewOf(dynamic_cast<RVUI::RVPopLayer*>(stage()->getChildren().back())), view);

    // Even a drag across cells is a tap where the grid cannot scroll.
    gesture(path(centreOf(cell(9)), 30, 2));
    ASSERT_EQ(grid.picked.size(), 1u);
    EXPECT_EQ(grid.picked[0], 109);
}

TEST_F(GridTouchTest, TheCloseButtonClosesAndTheSceneAnswersAgain) {
    open(30);
    Node* closeMenu = view->getContainer()->getChildren().front();
    ASSERT_FALSE(closeMenu->getChildren().empty());
    Node* close = closeMenu->getChildren().front();
    EXPECT_EQ(close->getPosition(), Vec2(160, 9 * 80 - 40));
    tap(centreOf(close));
    seconds(0.4f);
    EXPECT_EQ(stage()->getChildrenCount(), 1u);
    EXPECT_TRUE(grid.picked.empty());
    tap(Vec2(160, 240));
    EXPECT_EQ(sceneTaps, 1);
}

// On a squat (3:4) window the pop-up is scaled down, so the view ends below
// the window's top: rows scrolled up past its edge are clipped from sight
// but still lie on the screen. A tap there must pick nothing.
TEST_F(GridTouchTest, CellsScrolledOutOfTheViewCannotBePicked) {
    // A 20:9 window holds eight whole rows, from its top: under the view
    // a strip of 71 points shows the dimming and the next row is clipped.
    struct LongWindow {
        LongWindow() {
            Director::instance().setFrameSize(Size(1080, 2400));
            Director::instance().setDesignResolutionSize(320, 320 * 2400 / 1080.0f, ResolutionPolicy::NoBorder);
        }
        ~LongWindow() {
            Director::instance().end();
            Director::instance().setFrameSize(Size(640, 960));
            Director::instance().setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
        }
    } longWindow;
    open(30);
    frames(1);
    const Rect shown = view->getViewRect();
    ASSERT_GT(shown.minY(), 10) << "the view should end above the window's bottom";
    // Midway down the strip between the view's bottom and the window's.
    const Vec2 strip(centreOf(cell(0)).x, shown.minY() / 2);
    bool cellThere = false;
    for (MenuItem* c : cellsOf(view)) {
        const Size s = c->getContentSize();
        const Vec2 p = c->convertToNodeSpace(strip);
        if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) cellThere = true;
    }
    ASSERT_TRUE(cellThere) << "no clipped cell under the strip";
    tap(strip);
    EXPECT_TRUE(grid.picked.empty());

    // A cell the view shows still answers.
    MenuItem* seen = nullptr;
    for (MenuItem* c : cellsOf(view))
        if (shown.containsPoint(centreOf(c))) seen = c;
    ASSERT_NE(seen, nullptr);
    gesture({centreOf(seen), centreOf(seen)});
    EXPECT_EQ(grid.picked.size(), 1u);
}
