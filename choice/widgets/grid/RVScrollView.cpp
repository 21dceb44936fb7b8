#include "choice/widgets/grid/RVScrollView.h"

#include "choice/widgets/grid/RVMenu.h"
#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/popup/RVPopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/TextureCache.h"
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

// The grid whose pop-up is open: the one removePopScrollView closes. Cleared
// when it starts closing or goes away with its scene.
RVScrollView* g_openGrid = nullptr;

void forEachCell(RVMenu* menu, const std::function<void(MenuItem*)>& fn) {
    if (!menu) return;
    for (Node* child : menu->getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child)) fn(item);
}

} // namespace

RVScrollView::~RVScrollView() {
    if (g_openGrid == this) g_openGrid = nullptr;
}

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
    // The cells' pictures are packed below; only those left loose decode.
    TextureCache::HoldDecoding packingFollows;
    container->setContentSize(Size(view.width, contentHeight));
    setContainer(container);
    container->setPosition(0, 0);
    touchEnabled = contentHeight > view.height;

    auto* close = MenuItemImage::create(kCloseNormal, kCloseSelected, [this](MenuItem* s) { removeScrollView(s); });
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
    // Cells, their frames and the close button from shared pages: the grid
    // draws in a draw call or two instead of two a cell.
    PictureAtlas::packSprites(container);
    setContentOffset(Vec2(0, view.height - contentHeight), false);
    updateInset();
}

// Hiding the advert banner while the grid is open, and showing it again
// when it closes, is the grid's job: the scenes leave the banner to it.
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
    const Size window = scale > 0 ? Size(win.width / scale, win.height / scale) : Size();
    pop->changeWidthAndHeight(window.width, window.height);
    running->addChild(pop, kPopupZOrder);

    RVScrollView* view = createWithSize(Size(kDesignSize.width, window.height));
    if (!view) return pop;
    view->setRVDelegate(delegate);
    // As many whole rows as the window holds, from its top edge and centred
    // across it: no row is cut by the window's edge, and the close button
    // stays above the scene's own buttons near the top.
    const float cellH = delegate ? delegate->sizeOfCellInScrollView(view).height : 0;
    if (cellH > 0 && window.height >= cellH)
        view->setViewSize(Size(kDesignSize.width, std::floor(window.height / cellH) * cellH));
    view->setAnchorPoint(Vec2(0, 0));
    view->setPosition((window.width - kDesignSize.width) / 2, window.height - view->getViewSize().height);
    view->reloadData();
    pop->addChild(view);
    view->popup_ = pop;
    g_openGrid = view;

    pop->runAction(FadeTo::create(kAnimationSeconds, kDimOpacity));
    forEachCell(view->itemsMenu, [](MenuItem* cell) { cell->runAction(ScaleTo::create(kAnimationSeconds, 1.0f)); });
    return pop;
}

void RVScrollView::removePopScrollView() {
    PXAD::showAD(true);
    RVScrollView* view = g_openGrid;
    if (!view || !view->popup_ || !view->isRunning()) return;
    g_openGrid = nullptr;
    view->closing = true;
    view->setCellsEnabled(false);
    forEachCell(view->itemsMenu,
                [](MenuItem* cell) { cell->runAction(ScaleTo::create(kAnimationSeconds, kCellStartScale)); });
    view->runAction(Sequence::create({
        FadeTo::create(kAnimationSeconds, 0),
        CallFunc::create([view] { view->popup_->removeFromParent(); }),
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
