#include "choice/widgets/grid/RVScrollView.h"

#include "choice/widgets/grid/RVMenu.h"
#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/popup/RVPopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVUtilities.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

constexpr int kPopupZOrder = 10;
constexpr std::uint8_t kDimOpacity = 150;

void forEachCell(RVMenu* menu, const std::function<void(MenuItem*)>& fn) {
    if (!menu) return;
    for (Node* child : menu->getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child)) fn(item);
}

} // namespace

RVScrollView* RVScrollView::createWithSize(Size size, Node* container) {
    return createWithInit(new RVScrollView(), [&](RVScrollView* v) { return v->initWithViewSize(size, container); });
}

bool RVScrollView::initWithViewSize(Size size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    touchEnabled = true;
    cellCount = 0;
    cellSize = Size();
    delegate = nullptr;
    setTouchPriority(kTouchPriority);
    setDirection(ScrollViewDirection::Vertical);
    setDelegate(this);
    return true;
}

void RVScrollView::reloadData() {
    removeAllChildrenWithCleanup(true);
    itemsMenu = nullptr;
    cellSize = delegate ? delegate->sizeOfCellInScrollView(this) : Size();
    cellCount = delegate ? std::max(0, delegate->numberOfCellInScrollView(this)) : 0;
    const int perRow = delegate ? std::max(1, delegate->numberOfCellInARow(this)) : 1;
    const int rows = (cellCount + perRow - 1) / perRow;
    const float cellW = cellSize.width, cellH = cellSize.height;
    const Size view = getViewSize();
    // One row more than the cells need: the close button sits on top.
    const float contentHeight = (rows + 1) * cellH;

    Layer* container = Layer::create();
    if (!container) return;
    container->setContentSize(Size(view.width, contentHeight));
    setContainer(container);
    container->setPosition(0, 0);
    touchEnabled = contentHeight > view.height;

    auto* close = MenuItemImage::create("ui_close1.png", "ui_close2.png", [this](MenuItem* s) { removeScrollView(s); });
    if (close) {
        close->setPosition(kDesignSize.width / 2, contentHeight - cellH / 2);
        if (RVMenu* closeMenu = RVMenu::createWithArray({close})) {
            closeMenu->setPosition(0, 0);
            container->addChild(closeMenu);
        }
    }

    std::vector<MenuItem*> cells;
    for (int r = 0; r < rows; ++r) {
        const int inRow = std::min(perRow, cellCount - r * perRow);
        for (int c = 0; c < inRow; ++c) {
            MenuItem* cell = delegate->itemInScrollViewAtIndex(this, r * perRow + c);
            if (!cell) continue;
            cell->setAnchorPoint(Vec2(0.5f, 1));
            cell->setPosition(c * cellW + cellW / 2, (rows - r) * cellH);
            cell->setScale(kCellStartScale);
            cells.push_back(cell);
        }
    }
    itemsMenu = RVMenu::createWithArray(cells);
    if (itemsMenu) {
        itemsMenu->setAnchorPoint(Vec2(0, 0));
        itemsMenu->setPosition(0, 0);
        container->addChild(itemsMenu);
    }
    setContentOffset(Vec2(0, view.height - contentHeight), false);
    updateInset();
}

RVUI::RVPopLayer* RVScrollView::showPopupScrollViewWithDelegate(RVScrollViewDelegate* delegate) {
    Scene* running = Director::instance().getRunningScene();
    if (!running) return nullptr;
    PXAD::showAD(false);
    RVUI::RVPopLayer* pop = RVUI::RVPopLayer::create();
    if (!pop) return nullptr;
    pop->setIsSelfDismiss(false);
    RVUtilities::scaleLayerToLeftbottom(pop, kDesignSize);
    const Size win = Director::instance().getWinSize();
    // Shrunk to fit a squat window, the dimming must still cover all of it.
    const float scale = pop->getScale();
    if (scale > 0) pop->changeWidthAndHeight(win.width / scale, win.height / scale);
    running->addChild(pop, kPopupZOrder);

    const float height = win.width > 0 ? kDesignSize.width * win.height / win.width : 0;
    RVScrollView* view = createWithSize(Size(kDesignSize.width, height));
    if (!view) return pop;
    view->setAnchorPoint(Vec2(0, 0));
    view->setPosition(0, 0);
    view->setRVDelegate(delegate);
    view->reloadData();
    pop->addChild(view);

    pop->runAction(FadeTo::create(kAnimationSeconds, kDimOpacity));
    forEachCell(view->itemsMenu, [](MenuItem* cell) { cell->runAction(ScaleTo::create(kAnimationSeconds, 1.0f)); });
    return pop;
}

void RVScrollView::removePopScrollView() {
    PXAD::showAD(true);
    Scene* running = Director::instance().getRunningScene();
    if (!running || running->getChildren().empty()) return;
    // Only a grid's pop-up is closed: whatever else is on top stays.
    auto* pop = dynamic_cast<RVUI::RVPopLayer*>(running->getChildren().back());
    if (!pop || pop->getChildren().empty()) return;
    auto* view = dynamic_cast<RVScrollView*>(pop->getChildren().front());
    if (!view || view->closing) return;
    view->closing = true;
    view->setCellsEnabled(false);
    forEachCell(view->itemsMenu,
                [](MenuItem* cell) { cell->runAction(ScaleTo::create(kAnimationSeconds, kCellStartScale)); });
    view->runAction(Sequence::create({
        FadeTo::create(kAnimationSeconds, 0),
        CallFunc::create([view] {
            if (auto* parent = dynamic_cast<RVUI::RVPopLayer*>(view->getParent())) parent->removeFromParent();
        }),
    }));
}

void RVScrollView::removeScrollView(MenuItem*) { removePopScrollView(); }

void RVScrollView::setCellsEnabled(bool on) {
    // A closing grid stays dead, whatever the finger does.
    if (on && closing) return;
    if (itemsMenu) itemsMenu->setEnabled(on);
    forEachCell(itemsMenu, [on](MenuItem* cell) { cell->setEnabled(on); });
}

bool RVScrollView::touchBegan(Touch* touch) { return touchEnabled && ScrollView::touchBegan(touch); }

void RVScrollView::touchMoved(Touch* touch) {
    if (touchEnabled) ScrollView::touchMoved(touch);
}

void RVScrollView::touchEnded(Touch* touch) {
    if (!touchEnabled) return;
    ScrollView::touchEnded(touch);
    setCellsEnabled(true);
}

void RVScrollView::touchCancelled(Touch* touch) {
    if (!touchEnabled) return;
    ScrollView::touchCancelled(touch);
    // A cancelled drag must not leave every cell dead.
    setCellsEnabled(true);
}

void RVScrollView::scrollViewDidScroll(ScrollView*) {
    const float y = getContentOffset().y;
    if (isDragging() && std::fabs(y - lastOffsetY) > kDragThreshold) setCellsEnabled(false);
    lastOffsetY = y;
}
