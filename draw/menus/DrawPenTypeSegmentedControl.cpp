/*
 * Builds five pen segments from a table and keeps one of them disabled as the chosen one. A
 * segment's index ties everything together: its row in the table, its button, its tinted icon
 * layers and the kind passed to addPenIcon. init stores the layers that addPenIcon returns, and
 * the colour setters later tint them on both backgrounds. A press goes through
 * segButtonPressedCallback, which finds the index by comparing pointers, selects it and then
 * notifies the listener.
 */
#include "draw/menus/DrawPenTypeSegmentedControl.h"

#include "draw/resources/PenIcon.h"
#include "draw/widgets/CPPlusControlButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"

using namespace eng;

namespace ZarvelDraw {

namespace {

// The icon is drawn larger on the selected background, so the chosen pen stands out by size as
// well as by frame.
constexpr float kNormalIconScale = 0.58f;
constexpr float kSelectedIconScale = 0.82f;

// The frames of one segment's two backgrounds and the x of its button within the 264-point
// control.
struct Segment {
    const char* normal;
    const char* selected;
    float x;
};

// The two end segments have frames of their own and the three between them share one pair. The
// order must match the button and tint tables in init and the cases of getSegment.
const Segment kSegments[DrawPenTypeSegmentedControl::kSegmentCount] = {
    {"draw_uiz.png", "draw_uizd.png", 27},    {"draw_uizj.png", "draw_uizjd.png", 80},
    {"draw_uizj.png", "draw_uizjd.png", 132}, {"draw_uizj.png", "draw_uizjd.png", 184},
    {"draw_uiy.png", "draw_uiyd.png", 237},
};

// A layer is null when its background frame could not be made, so a missing picture costs a tint
// and nothing more.
void tint(Sprite* s, Color3B c) {
    if (s) s->setColor(c);
}

} // namespace

DrawPenTypeSegmentedControl* DrawPenTypeSegmentedControl::create() {
    return createWithInit(new DrawPenTypeSegmentedControl(), [](DrawPenTypeSegmentedControl* c) { return c->init(); });
}

bool DrawPenTypeSegmentedControl::init() {
    if (!Node::init()) return false;
    setContentSize(Size(264, 54));
    // Addresses of the members, so that the loop can fill them by index.
    CPPlusControlButton** buttons[kSegmentCount] = {&normalPenButton_, &lightPenButton_, &doubleColorPenButton_,
                                                    &chalkPenButton_, &randomColorPenButton_};
    // Up to two tint slots per segment, on the normal background. The pencil and chalk have one,
    // the colour pen none; a null slot means that layer is not kept.
    Sprite** tintsN[kSegmentCount][2] = {{&normalPenColorSprN_, nullptr},
                                         {&lightPenColorSprN_, &lightPenLightSprN_},
                                         {&doubleColorPenColor1SprN_, &doubleColorPenColor2SprN_},
                                         {&chalkPenColorSprN_, nullptr},
                                         {nullptr, nullptr}};
    // The same slots for the selected background, in the same order.
    Sprite** tintsD[kSegmentCount][2] = {{&normalPenColorSprD_, nullptr},
                                         {&lightPenColorSprD_, &lightPenLightSprD_},
                                         {&doubleColorPenColor1SprD_, &doubleColorPenColor2SprD_},
                                         {&chalkPenColorSprD_, nullptr},
                                         {nullptr, nullptr}};
    for (int i = 0; i < kSegmentCount; ++i) {
        const Segment& seg = kSegments[i];
        Scale9Sprite* normal = Scale9Sprite::createWithSpriteFrameName(seg.normal);
        Scale9Sprite* selected = Scale9Sprite::createWithSpriteFrameName(seg.selected);
        auto keep = [](Sprite** slots[2], PenIconTints t) {
            if (slots[0]) *slots[0] = t.first;
            if (slots[1]) *slots[1] = t.second;
        };
        // Icons start out white and stay so until the colour setters are called.
        if (normal) keep(tintsN[i], addPenIcon(normal, i, kWhite, kWhite, kNormalIconScale));
        if (selected) keep(tintsD[i], addPenIcon(selected, i, kWhite, kWhite, kSelectedIconScale));
        CPPlusControlButton* button = CPPlusControlButton::create(normal);
        if (!button) return false;
        if (selected) button->setBackgroundSpriteForState(selected, ControlState::Disabled);
        if (normal) button->setPreferredSize(normal->getOriginalSize());
        button->setZoomOnTouchDown(false);
        button->setPosition(seg.x, 27);
        button->addTargetWithActionForControlEvents(
            this, [this](Control* sender, ControlEvent) { segButtonPressedCallback(sender); }, ControlEvent::TouchDown);
        addChild(button);
        *buttons[i] = button;
    }
    // With -1 stored, setSelectedIndex(0) gets past its same-index test, finds no earlier segment
    // to enable and disables the first one. With 0 stored it would return at once and leave the
    // first segment enabled.
    selectedIndex_ = -1;
    setSelectedIndex(0);
    return true;
}

// An index outside 0 to 4, including the -1 of no selection, gives null; setSelectedIndex relies
// on this for both of its lookups.
CPPlusControlButton* DrawPenTypeSegmentedControl::getSegment(int index) const {
    switch (index) {
    case 0: return normalPenButton_;
    case 1: return lightPenButton_;
    case 2: return doubleColorPenButton_;
    case 3: return chalkPenButton_;
    case 4: return randomColorPenButton_;
    default: return nullptr;
    }
}

// Touches just the old and the new segment, since at most one is disabled at a time. An
// out-of-range index is stored too and leaves all five enabled.
void DrawPenTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    if (CPPlusControlButton* before = getSegment(selectedIndex_)) before->setEnabled(true);
    selectedIndex_ = index;
    if (CPPlusControlButton* now = getSegment(index)) now->setEnabled(false);
}

void DrawPenTypeSegmentedControl::setNormalPenColor(Color3B c) {
    tint(normalPenColorSprN_, c);
    tint(normalPenColorSprD_, c);
}

void DrawPenTypeSegmentedControl::setLightPenColor(Color3B c) {
    // Both layers of this icon take the one colour, on both backgrounds.
    for (Sprite* s : {lightPenColorSprN_, lightPenLightSprN_, lightPenColorSprD_, lightPenLightSprD_}) tint(s, c);
}

// The order of the pair matters: the first colour goes to the first layer that addPenIcon
// returned, the second to the second.
void DrawPenTypeSegmentedControl::setDoubleColorPenColor(Color3B first, Color3B second) {
    tint(doubleColorPenColor1SprN_, first);
    tint(doubleColorPenColor1SprD_, first);
    tint(doubleColorPenColor2SprN_, second);
    tint(doubleColorPenColor2SprD_, second);
}

void DrawPenTypeSegmentedControl::setChalkPenColor(Color3B c) {
    tint(chalkPenColorSprN_, c);
    tint(chalkPenColorSprD_, c);
}

void DrawPenTypeSegmentedControl::segButtonPressedCallback(Ref* sender) {
    for (int i = 0; i < kSegmentCount; ++i) {
        if (getSegment(i) != sender) continue;
        // The selection changes before the notice, so the listener can call getSelectedIndex for
        // the new kind. A sender that is none of the five segments falls through the loop without
        // effect.
        setSelectedIndex(i);
        cpNotify(listener_, valueChangedSelector_, this);
        return;
    }
}

} // namespace ZarvelDraw
