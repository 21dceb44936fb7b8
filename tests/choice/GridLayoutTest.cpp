#include "tests/choice/ChoiceFixture.h"

using namespace eng;
using choice_test::cellsOf;
using choice_test::ChoiceTest;
using choice_test::Grid;
using choice_test::viewOf;

namespace {

// `rows` leaves out the row of the close button, which the test adds itself. `lastRowCells` is not
// checked when there are no cells.
struct LayoutCase {
    int count, perRow;
    Size cell;
    int rows;
    bool scrolls;
    int lastRowCells;
};

} // namespace

TEST_F(ChoiceTest, GridLaysRowsTopDownUnderTheCloseButton) {
    const LayoutCase cases[] = {
        {12, 4, Size(80, 80), 3, false, 4},                                     // 320 high: fits a 480 window
        {30, 4, Size(80, 80), 8, true, 2},                                      // 720
        {10, 2, Size(160, 150), 5, true, 2},                                    // 900
        {16, 4, Size(80, 80), 4, false, 4},                                     // 400
        {5, 4, Size(80, 80), 2, false, 1},   {0, 4, Size(80, 80), 0, false, 0}, // only the close button
        {3, 0, Size(80, 80), 3, false, 1}, // a row of nothing is read as one cell a row
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " cells, " << c.perRow << " a row");
        run(Scene::create());
        Grid grid;
        grid.count = c.count;
        grid.perRow = c.perRow;
        grid.cell = c.cell;
        RVScrollView* view = viewOf(RVScrollView::showPopupScrollViewWithDelegate(&grid));
        ASSERT_NE(view, nullptr);
        const float contentH = (c.rows + 1) * c.cell.height;
        // Whole rows of the window's 480 points: three of 150 leave 30 below.
        const float viewH = c.cell.height == 150 ? 450 : 480;
        EXPECT_EQ(view->getViewSize(), Size(320, viewH));
        EXPECT_FLOAT_EQ(view->getPosition().y, 480 - viewH);
        EXPECT_EQ(view->getContainer()->getContentSize(), Size(320, contentH));
        EXPECT_EQ(view->isGridTouchEnabled(), c.scrolls);
        // The close row and the first rows are in view.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, viewH - contentH);

        auto cells = cellsOf(view);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.count));
        const int perRow = c.perRow < 1 ? 1 : c.perRow;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int r = static_cast<int>(i) / perRow, col = static_cast<int>(i) % perRow;
            EXPECT_EQ(cells[i]->getTag(), 100 + static_cast<int>(i));
            EXPECT_EQ(cells[i]->getAnchorPoint(), Vec2(0.5f, 1));
            EXPECT_EQ(cells[i]->getPosition(),
                      Vec2(col * c.cell.width + c.cell.width / 2, (c.rows - r) * c.cell.height));
        }
        if (c.count > 0) {
            const int inLastRow = c.count - (c.rows - 1) * perRow;
            EXPECT_EQ(inLastRow, c.lastRowCells);
        }
        Director::instance().end();
    }
}

TEST_F(ChoiceTest, GridGrowsInAndShrinksAwayInAThirdOfASecond) {
    run(Scene::create());
    // A bystander below the pop-up's z-order of 10; closing the grid must leave it in place.
    Node* below = Node::create();
    stage()->addChild(below, 3);
    Grid grid;
    RVUI::RVPopLayer* pop = RVScrollView::showPopupScrollViewWithDelegate(&grid);
    RVScrollView* view = viewOf(pop);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(pop->getParent(), stage());
    EXPECT_EQ(pop->getZOrder(), 10);
    EXPECT_FALSE(pop->getIsSelfDismiss());
    EXPECT_EQ(pop->getOpacity(), 0);
    for (MenuItem* cell : cellsOf(view)) EXPECT_FLOAT_EQ(cell->getScale(), 0.1f);
    // 21 frames, one more than a third of a second, so the growth has finished.
    seconds(0.35f);
    EXPECT_EQ(pop->getOpacity(), 150);
    for (MenuItem* cell : cellsOf(view)) EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);

    RVScrollView::removePopScrollView();
    RVScrollView::removePopScrollView(); // a second close while closing adds nothing
    // Cells stop responding as soon as closing begins, so a late tap cannot pick one while the
    // grid shrinks.
    for (MenuItem* cell : cellsOf(view)) EXPECT_FALSE(cell->isEnabled());
    seconds(0.25f);
    // After 15 frames the pop-up is still there, as the last child; the 6 frames that follow carry
    // it past a third of a second.
    EXPECT_EQ(stage()->getChildren().back(), pop);
    seconds(0.1f);
    ASSERT_EQ(stage()->getChildrenCount(), 1u);
    EXPECT_EQ(stage()->getChildren().front(), below);

    // With no grid on top nothing else is closed.
    RVScrollView::removePopScrollView();
    seconds(0.4f);
    EXPECT_EQ(stage()->getChildrenCount(), 1u);
}

// The grid closes the pop-up it opened, even when the scene has put
// something over it since (a hint, another pop-up), and only that one.
TEST_F(ChoiceTest, ClosingFindsTheGridsOwnPopupUnderWhateverCameLater) {
    run(Scene::create());
    Grid grid;
    RVUI::RVPopLayer* pop = RVScrollView::showPopupScrollViewWithDelegate(&grid);
    ASSERT_NE(viewOf(pop), nullptr);
    Node* hint = Node::create();
    stage()->addChild(hint, 20);
    // Same class as the grid's pop-up but without a grid in it, so finding the pop-up by type or
    // by top position would close the wrong one.
    RVUI::RVPopLayer* other = RVUI::RVPopLayer::create();
    stage()->addChild(other, 30);
    seconds(0.35f);

    RVScrollView::removePopScrollView();
    seconds(0.35f);
    EXPECT_EQ(stage()->getChildren(), (std::vector<Node*>{hint, other}));

    // Gone with its scene: nothing is left to close.
    RVScrollView::showPopupScrollViewWithDelegate(&grid);
    // Ending the director and draining the pool releases the scene and its pop-up, so the last
    // call must cope with a grid that is already gone.
    Director::instance().end();
    AutoreleasePool::instance().drain();
    RVScrollView::removePopScrollView();
}

TEST_F(ChoiceTest, GridFillsATallWindowAndScrollsThere) {
    auto& d = Director::instance();
    d.setFrameSize(Size(720, 1280));
    d.setDesignResolutionSize(320, 320 * 1280 / 720.0f, ResolutionPolicy::NoBorder);
    run(Scene::create());
    Grid grid;
    grid.count = 24; // 7 rows of 80: 560, more than 480 but less than 568.9
    RVScrollView* view = viewOf(RVScrollView::showPopupScrollViewWithDelegate(&grid));
    ASSERT_NE(view, nullptr);
    // Whole rows from the top: the view ends 8.9 points above the bottom.
    EXPECT_FLOAT_EQ(view->getViewSize().height, 560);
    EXPECT_NEAR(view->getPosition().y, 568.9f - 560, 0.1f);
    EXPECT_FALSE(view->isGridTouchEnabled());
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    d.end();
    d.setFrameSize(Size(640, 960));
    d.setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
}

TEST_F(ChoiceTest, TheDimmingCoversASquatWindowToo) {
    auto& d = Director::instance();
    d.setFrameSize(Size(768, 1024));
    d.setDesignResolutionSize(320, 320 * 1024 / 768.0f, ResolutionPolicy::NoBorder);
    run(Scene::create());
    Grid grid;
    RVUI::RVPopLayer* pop = RVScrollView::showPopupScrollViewWithDelegate(&grid);
    ASSERT_NE(pop, nullptr);
    EXPECT_NEAR(pop->getScale(), 0.889f, 0.001f);
    const Rect covered = pop->boundingBox();
    EXPECT_NEAR(covered.size.width, 320, 0.01f);
    EXPECT_NEAR(covered.size.height, 426.7f, 0.1f);
    // Six whole rows (the close row and five of cells) fill it, centred.
    RVScrollView* view = viewOf(pop);
    ASSERT_NE(view, nullptr);
    const Rect shown = view->getViewRect();
    EXPECT_NEAR(shown.minX(), 17.8f, 0.1f);
    EXPECT_NEAR(shown.maxX(), 302.2f, 0.1f);
    EXPECT_NEAR(shown.minY(), 0, 0.1f);
    EXPECT_NEAR(shown.maxY(), 426.7f, 0.1f);
    d.end();
    d.setFrameSize(Size(640, 960));
    d.setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
}
