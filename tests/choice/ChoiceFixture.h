/*
 * Gives the choice tests a running director, simulated time and touches, and a simple grid to
 * show. Time moves only when a test ticks the director, at 60 frames a second, so animations can
 * be checked at exact moments. Touches go through the real dispatcher at points that centreOf()
 * works out from the nodes. The fixture compares the number of live objects before and after each
 * test, so whatever a test creates must be released by the teardown.
 */
#pragma once

#include "choice/widgets/grid/RVMenu.h"
#include "choice/widgets/grid/RVScrollView.h"
#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/popup/RVPopLayer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "shell/GameSharedService.h"

#include <gtest/gtest.h>

#include <vector>

namespace choice_test {

// The game's pictures (LS_RESOURCE_DIR) without a GL context: textures
// keep their sizes, so layout and touches are real. Each test leaves no
// object behind.
class ChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created before the baseline is taken; otherwise the first test to use it would seem to
        // leak it. The pool is drained for the same reason: leftovers must not raise the starting
        // count.
        GameSharedService::getGameInstance(); // lives for the process
        eng::AutoreleasePool::instance().drain();
        baseline_ = eng::Ref::liveObjects();
    }
    void TearDown() override {
        // The scene ends first and the delegates go next, then the pool releases what they had
        // autoreleased. The caches are emptied before the count, as their textures and frames
        // would show up as leaks.
        eng::Director::instance().end();
        eng::TouchDispatcher::instance().removeAllDelegates();
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeAllTextures();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        EXPECT_EQ(eng::Ref::liveObjects(), baseline_) << "objects leaked";
    }
    static void run(eng::Scene* scene) {
        // A failed ASSERT here returns from run() only; the test body carries on.
        ASSERT_NE(scene, nullptr);
        eng::Director::instance().runWithScene(scene);
        frames(1);
    }
    static eng::Scene* stage() { return eng::Director::instance().getRunningScene(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }
    // Rounds to the nearest frame, so 0.35 s gives 21 frames and 0.25 s gives 15.
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // One finger, one frame per event, as the driver plays it.
    static void gesture(const std::vector<eng::Vec2>& points) {
        // `points` needs at least one entry. With exactly one, the finger goes down and up at the
        // same place with a frame after each, which is a tap.
        auto& d = eng::TouchDispatcher::instance();
        d.touchDown(0, points.front());
        frames(1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            d.touchMove(0, points[i]);
            frames(1);
        }
        d.touchUp(0, points.back());
        frames(1);
    }
    static void tap(eng::Vec2 p) { gesture({p}); }
    // Where a node's centre is on screen.
    static eng::Vec2 centreOf(const eng::Node* n) {
        eng::Size s = n->getContentSize();
        return n->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }

private:
    std::size_t baseline_ = 0;
};

// A grid of plain cells of the cell size, tagged 100 + index.
struct Grid : RVScrollViewDelegate {
    int count = 12, perRow = 4;
    eng::Size cell{80, 80};
    std::vector<int> picked;
    int numberOfCellInScrollView(RVScrollView*) override { return count; }
    int numberOfCellInARow(RVScrollView*) override { return perRow; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return cell; }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView*, int index) override {
        // The callback keeps a pointer to this Grid, so a cell may be picked only while the Grid
        // is alive. `picked` receives tags, so the third cell is recorded as 102.
        eng::MenuItem* item = eng::MenuItem::create([this](eng::MenuItem* s) {
            picked.push_back(s->getTag());
            RVScrollView::removePopScrollView();
        });
        item->setContentSize(cell);
        item->setTag(100 + index);
        return item;
    }
};

// Relies on the grid being the pop-up's first child. A null or empty pop-up, or a first child of
// another type, gives null.
inline RVScrollView* viewOf(RVUI::RVPopLayer* pop) {
    return pop && !pop->getChildren().empty() ? dynamic_cast<RVScrollView*>(pop->getChildren().front()) : nullptr;
}

// Cells come back in the menu's child order. The static_cast is unchecked, so the items menu must
// hold nothing but MenuItems; a null view gives an empty list.
inline std::vector<eng::MenuItem*> cellsOf(RVScrollView* view) {
    std::vector<eng::MenuItem*> out;
    if (view && view->getItemsMenu())
        for (eng::Node* n : view->getItemsMenu()->getChildren()) out.push_back(static_cast<eng::MenuItem*>(n));
    return out;
}

} // namespace choice_test
