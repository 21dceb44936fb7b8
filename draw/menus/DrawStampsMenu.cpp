/*
 * Builds the stamp picker and turns its input into listener calls. init() lays title, stars and
 * grid on the background made by MenuKit::frame and makes this menu the grid's listener. A pick
 * goes from the grid through selectedIndex_ to the listener, with the close call last.
 */
#include "draw/menus/DrawStampsMenu.h"

#include "draw/menus/DrawStampsListLayer.h"
#include "draw/menus/MenuKit.h"
#include "draw/menus/StarsBar.h"
#include "draw/widgets/CPMenuControlButton.h"
#include "draw/widgets/CPSticker.h"
#include "engine/render/Sprite.h"

using namespace eng;

namespace ZarvelDraw {

namespace {
constexpr Size kBackgroundSize{290, 380}; // stands in for a missing picture
}

DrawStampsMenu* DrawStampsMenu::create() {
    return createWithInit(new DrawStampsMenu(), [](DrawStampsMenu* m) { return m->init(); });
}

bool DrawStampsMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);

    CPMenuControlButton* close = nullptr;
    Sprite* bg = MenuKit::frame(
        this, kBackground, kBackgroundSize, 40, 45, [this](Ref* sender) { closeButtonPressedCallback(sender); }, close);
    // Only the background is essential here: a close button that could not be made leaves
    // closeButton_ null, and the back key still closes the menu.
    if (!bg) return false;
    closeButton_ = close;
    const Size bgSize = bg->getContentSize();

    if (CPSticker* title = MenuKit::titleSticker("Stamp")) {
        title->setPosition(bgSize.width / 2, bgSize.height - 22);
        bg->addChild(title);
    }
    if (StarsBar* stars = StarsBar::create()) {
        stars->setPosition(bgSize.width / 2, bgSize.height - 4);
        bg->addChild(stars);
    }

    drawStampsListLayer_ = DrawStampsListLayer::create(260, 280);
    if (!drawStampsListLayer_) return false;
    drawStampsListLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    drawStampsListLayer_->setPosition(bgSize.width / 2, bgSize.height / 2 + 6);
    drawStampsListLayer_->setListener(this);
    drawStampsListLayer_->setValueChangedSelector(cpSelector(&DrawStampsMenu::drawStampsListLayerValueChangedCallback));
    bg->addChild(drawStampsListLayer_);
    return true;
}

void DrawStampsMenu::setSelectedIndex(int index) {
    selectedIndex_ = index;
    // The grid is used unchecked, so call this only once init() has succeeded.
    drawStampsListLayer_->setSelectedIndex(index);
}

void DrawStampsMenu::drawStampsListLayerValueChangedCallback(Ref* sender) {
    // The index is stored before the listener is told, so a listener that asks the sender for
    // getSelectedIndex() already gets the new stamp.
    setSelectedIndex(drawStampsListLayer_->getSelectedIndex());
    cpNotify(listener_, stampChangedSelector_, this);
    cpNotify(listener_, closeSelector_, this);
}

void DrawStampsMenu::closeButtonPressedCallback(Ref* sender) { cpNotify(listener_, closeSelector_, this); }

void DrawStampsMenu::keyBackClicked() { cpNotify(listener_, closeSelector_, this); }

} // namespace ZarvelDraw
