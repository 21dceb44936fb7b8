/*
 * Builds the pens menu and keeps its controls in step with dataControl_, the menu's own copy of
 * the pen settings. setDataControl loads a record and showKind displays the current kind; both
 * need an init that succeeded, since they use the controls unchecked. User choices travel the
 * other way: a callback writes the choice into dataControl_, and for a kind or swatch then tells
 * the listener, passing the menu itself. Moving the width slider only updates the record and the
 * indicator.
 */
#include "draw/menus/DrawPensMenu.h"

#include "draw/menus/DrawPenTypeSegmentedControl.h"
#include "draw/menus/DrawPensListLayer.h"
#include "draw/menus/MenuKit.h"
#include "draw/menus/StarsBar.h"
#include "draw/resources/ResourcesLoader.h"
#include "draw/widgets/CPMenuControlButton.h"
#include "draw/widgets/CPSticker.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ControlSlider.h"

#include <algorithm>

using namespace eng;

namespace ZarvelDraw {

namespace {

constexpr Size kBackgroundSize{290, 400}; // stands in for a missing picture
constexpr Size kTrackSize{170, 37};

// For these two kinds the stored scale is half the width the indicator shows, so a width of 1.5 is
// kept as 0.75. Every conversion between width and scale has to agree on this, including the
// halving in penWidthSliderValueChangedCallback.
bool drawnAtTwiceTheScale(int penType) {
    return penType == DrawPensListLayer::kLightPen || penType == DrawPensListLayer::kDoubleColorPen;
}

// A sprite with no picture but with a size, so the slider gets its dimensions while only its thumb
// is seen.
Sprite* invisibleTrack() {
    Sprite* s = Sprite::create();
    if (s) s->setContentSize(kTrackSize);
    return s;
}

} // namespace

float DrawPensMenu::scaleForWidth(int penType, float width) {
    return drawnAtTwiceTheScale(penType) ? width / 2 : width;
}

float DrawPensMenu::sliderValueForScale(int penType, float scale) {
    return drawnAtTwiceTheScale(penType) ? (2 * scale - 0.5f) * 0.5f : (scale - 0.5f) * 0.5f;
}

// Only kind 2 depends on how it was reached: the selector gives a capital P, a loaded record a
// small one. Kind 0 and unknown values give "Pencil".
std::string DrawPensMenu::titleKey(int penType, bool fromKindSelector) {
    switch (penType) {
    case 1: return "Highlighter";
    case 2: return fromKindSelector ? "Two-color Pen" : "Two-color pen";
    case 3: return "Chalk";
    case 4: return "Color Pen";
    default: return "Pencil";
    }
}

DrawPensMenu* DrawPensMenu::create() {
    return createWithInit(new DrawPensMenu(), [](DrawPensMenu* m) { return m->init(); });
}

bool DrawPensMenu::init() {
    if (!Layer::init()) return false;
    // Needed for keyBackClicked to receive the back key.
    setKeypadEnabled(true);

    CPMenuControlButton* close = nullptr;
    Sprite* bg = MenuKit::frame(
        this, kBackground, kBackgroundSize, 35, 50, [this](Ref* sender) { closeButtonPressedCallback(sender); }, close);
    // A missing background, slider, kind selector or swatch list fails init, while the title,
    // stars and width indicator may be absent.
    if (!bg) return false;
    closeButton_ = close;
    const Size bgSize = bg->getContentSize();

    titleSticker_ = MenuKit::titleSticker("Pencil");
    if (titleSticker_) {
        titleSticker_->setPosition(bgSize.width / 2, bgSize.height - 34);
        bg->addChild(titleSticker_);
    }

    if (StarsBar* stars = StarsBar::create()) {
        stars->setPosition(bgSize.width / 2, bgSize.height - 16);
        bg->addChild(stars);
    }

    penWidthSlider_ =
        ControlSlider::create(invisibleTrack(), invisibleTrack(), Sprite::createWithSpriteFrameName("draw_tan.png"));
    if (!penWidthSlider_) return false;
    penWidthSlider_->setTouchPriority(CPMenuControlButton::kTouchPriority);
    penWidthSlider_->setMinimumValue(0);
    penWidthSlider_->setMaximumValue(1);
    // Set before the callback is added below, so this starting value is not written into
    // dataControl_ as a pen's scale.
    penWidthSlider_->setValue(0.5f);
    penWidthSlider_->setAnchorPoint(Vec2(0.5f, 0.5f));
    penWidthSlider_->setPosition(bgSize.width / 2 - 28, 72);
    penWidthSlider_->addTargetWithActionForControlEvents(
        this, [this](Control* sender, ControlEvent) { penWidthSliderValueChangedCallback(sender); },
        ControlEvent::ValueChanged);
    bg->addChild(penWidthSlider_);

    // The same picture serves all kinds; only its scale changes, so it previews the width and not
    // the look of the stroke.
    penWidthIndicator_ = Sprite::create("DrawResources/brush/pen_brush_1.png");
    if (penWidthIndicator_) {
        penWidthIndicator_->setColor(kWhite);
        penWidthIndicator_->setPosition(bgSize.width / 2 + 100, 72);
        bg->addChild(penWidthIndicator_);
    }

    penTypeSegmentedControl_ = DrawPenTypeSegmentedControl::create();
    if (!penTypeSegmentedControl_) return false;
    penTypeSegmentedControl_->setAnchorPoint(Vec2(0.5f, 0.5f));
    penTypeSegmentedControl_->setPosition(bgSize.width / 2, bgSize.height - 68);
    penTypeSegmentedControl_->setListener(this);
    penTypeSegmentedControl_->setValueChangedSelector(
        cpSelector(&DrawPensMenu::penTypeSegmentedControlValueChangedCallback));
    bg->addChild(penTypeSegmentedControl_);

    drawPensListLayer_ = DrawPensListLayer::create(250, 210);
    if (!drawPensListLayer_) return false;
    drawPensListLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    drawPensListLayer_->setPosition(bgSize.width / 2, bgSize.height / 2);
    drawPensListLayer_->setListener(this);
    drawPensListLayer_->setValueChangedSelector(cpSelector(&DrawPensMenu::drawPensListLayerValueChangedCallback));
    bg->addChild(drawPensListLayer_);
    return true;
}

// The colour pen has no colour index; its 0 is a filler that showKind replaces with -1.
int DrawPensMenu::colorIndexOfKind(int penType) const {
    switch (penType) {
    case 0: return dataControl_.normalPenColorIndex;
    case 1: return dataControl_.lightPenColorIndex;
    case 2: return dataControl_.doubleColorPenColorIndex;
    case 3: return dataControl_.chalkPenColorIndex;
    default: return 0;
    }
}

float DrawPensMenu::scaleOfKind(int penType) const {
    switch (penType) {
    case 0: return dataControl_.normalPenScale;
    case 1: return dataControl_.lightPenScale;
    case 2: return dataControl_.doubleColorPenScale;
    case 3: return dataControl_.chalkPenScale;
    default: return dataControl_.randomColorPenScale;
    }
}

void DrawPensMenu::showKind(bool fromKindSelector) {
    const int kind = dataControl_.penType;
    // The cells must be built before one is selected, as the selection disables a cell of the
    // present grid. dataControl_.penType must also be current by now, because the slider's
    // callback uses it to pick the scale field it writes.
    drawPensListLayer_->setPenType(kind);
    // The colour pen's one cell stays enabled: selected, it would be
    // disabled and could never be picked to close the menu.
    drawPensListLayer_->setSelectedIndex(kind == DrawPensListLayer::kRandomColorPen ? -1 : colorIndexOfKind(kind));
    const float scale = scaleOfKind(kind);
    penWidthSlider_->setValue(sliderValueForScale(kind, scale));
    // Setting the slider writes the kind's scale back through its
    // callback; the indicator shows the width that scale stands for.
    if (penWidthIndicator_) penWidthIndicator_->setScale(widthForSliderValue(penWidthSlider_->getValue()));
    MenuKit::setTitle(titleSticker_, titleKey(kind, fromKindSelector));
}

void DrawPensMenu::setDataControl(const DataControl& record) {
    // Copied first, as showKind reads dataControl_ and not the argument.
    dataControl_ = record;
    ResourcesLoader* r = resources();
    // The clamp protects only the table lookup for the icon tints. The record keeps its raw index,
    // so -1 tints the icon with colour 0 while no swatch is selected.
    auto color = [r](int i) { return r->getUsedColors()[std::clamp(i, 0, ResourcesLoader::kColorCount - 1)]; };
    const DoubleColor& pair =
        r->getDoubleColors()[std::clamp(record.doubleColorPenColorIndex, 0, ResourcesLoader::kColorCount - 1)];
    // Setting the index from code sends no notification, so loading a record does not come back as
    // a user's choice.
    penTypeSegmentedControl_->setSelectedIndex(record.penType);
    penTypeSegmentedControl_->setNormalPenColor(color(record.normalPenColorIndex));
    penTypeSegmentedControl_->setLightPenColor(color(record.lightPenColorIndex));
    penTypeSegmentedControl_->setDoubleColorPenColor(pair.first, pair.second);
    penTypeSegmentedControl_->setChalkPenColor(color(record.chalkPenColorIndex));
    showKind(false);
}

void DrawPensMenu::penTypeSegmentedControlValueChangedCallback(Ref* sender) {
    // Stored before showKind, which would otherwise redraw the previous kind and write the
    // slider's value to that kind's scale.
    dataControl_.penType = penTypeSegmentedControl_->getSelectedIndex();
    showKind(true);
    cpNotify(listener_, penStyleChangedSelector_, this);
}

void DrawPensMenu::drawPensListLayerValueChangedCallback(Ref* sender) {
    const int i = drawPensListLayer_->getSelectedIndex();
    // Guards the colour tables against an index of -1 or one past their end. The colour pen's cell
    // passes this check but falls to the default case, so nothing is stored for it; the listener
    // is still told.
    if (i >= 0 && i < ResourcesLoader::kColorCount) {
        ResourcesLoader* r = resources();
        switch (dataControl_.penType) {
        case 0:
            dataControl_.normalPenColorIndex = i;
            penTypeSegmentedControl_->setNormalPenColor(r->getUsedColors()[i]);
            break;
        case 1:
            dataControl_.lightPenColorIndex = i;
            penTypeSegmentedControl_->setLightPenColor(r->getUsedColors()[i]);
            break;
        case 2:
            dataControl_.doubleColorPenColorIndex = i;
            penTypeSegmentedControl_->setDoubleColorPenColor(r->getDoubleColors()[i].first,
                                                             r->getDoubleColors()[i].second);
            break;
        case 3:
            dataControl_.chalkPenColorIndex = i;
            penTypeSegmentedControl_->setChalkPenColor(r->getUsedColors()[i]);
            break;
        default: break;
        }
    }
    // Picking a swatch applies it and closes the menu.
    cpNotify(listener_, penStyleChangedSelector_, this);
    // Sent last, so the listener hears of the new style before it is asked to close, and no member
    // is touched here afterwards.
    cpNotify(listener_, closeSelector_, this);
}

// Runs for the user's drags and also when showKind sets the slider. The width goes to the current
// kind only, halved for kinds 1 and 2: a width of 2 is stored as 1 for the highlighter and as 2
// for chalk. The indicator takes the full width in either case.
void DrawPensMenu::penWidthSliderValueChangedCallback(Ref* sender) {
    const float w = widthForSliderValue(penWidthSlider_->getValue());
    switch (dataControl_.penType) {
    case 0: dataControl_.normalPenScale = w; break;
    case 1: dataControl_.lightPenScale = w / 2; break;
    case 2: dataControl_.doubleColorPenScale = w / 2; break;
    case 3: dataControl_.chalkPenScale = w; break;
    case 4: dataControl_.randomColorPenScale = w; break;
    default: break;
    }
    if (penWidthIndicator_) penWidthIndicator_->setScale(w);
}

void DrawPensMenu::closeButtonPressedCallback(Ref* sender) { cpNotify(listener_, closeSelector_, this); }

// Like the close button, this sends no style notification, so a width changed by the slider is at
// this point only in dataControl_.
void DrawPensMenu::keyBackClicked() { cpNotify(listener_, closeSelector_, this); }

} // namespace ZarvelDraw
