/*
 * Lays out the studio's top bar: a back button and three tool buttons for pen, stamp and eraser.
 * Each button has its own reload method, which removes the old button and builds a new one from
 * the current indexes, so a changed pen or stamp shows only after its reload. At most one tool is
 * selected, recorded in selectedButtonType_, and rebuilt buttons take their selected state from
 * there.
 */
#include "draw/topbar/DrawTopBar.h"

#include "draw/resources/PenIcon.h"
#include "draw/resources/ResourcesLoader.h"
#include "draw/topbar/DrawTopBarButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"

using namespace eng;

namespace ZarvelDraw {

namespace {

// Left edges, as the buttons are anchored at their left side; each is 52 further on than the one
// before.
constexpr float kBackX = 4, kPenX = 56, kStampX = 108, kEraserX = 160;

// A nine-slice background from a frame with an icon centred on it; the icon
// is built by `addIcon` on the background.
template <class AddIcon>
Scale9Sprite* background(const char* frame, AddIcon&& addIcon) {
    Scale9Sprite* bg = Scale9Sprite::createWithSpriteFrameName(frame);
    // The icon builder runs only when the background exists, so it can use the node without
    // checking it.
    if (bg) addIcon(bg);
    return bg;
}

// The returned function holds its own copy of the frame name, so it does not depend on the
// caller's string. A missing icon leaves the background plain.
auto frameIcon(const std::string& frame, float scale) {
    return [frame, scale](Node* bg) {
        Sprite* icon = Sprite::createWithSpriteFrameName(frame);
        if (!icon) return;
        icon->setScale(scale);
        icon->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
        bg->addChild(icon);
    };
}

// Common to the four buttons: anchor (0, 0.5), no zoom, the normal
// background's own size.
void place(ControlButton* button, Scale9Sprite* normal, float x, float height) {
    // When the normal background is missing, the button keeps the size it was created with.
    if (normal) button->setPreferredSize(normal->getOriginalSize());
    button->setZoomOnTouchDown(false);
    button->setAnchorPoint(Vec2(0, 0.5f));
    button->setPosition(x, height / 2);
}

} // namespace

DrawTopBar* DrawTopBar::create(float width, float height) {
    return createWithInit(new DrawTopBar(), [&](DrawTopBar* b) { return b->initWithWidthAndHeight(width, height); });
}

bool DrawTopBar::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    // The reload methods below read these fields and the content size, so all of them must be set
    // before the first button is built.
    selectedButtonType_ = kNone;
    penTypeSelectedIndex_ = 0;
    penColorSelectedIndex_ = 0;
    stampSelectedIndex_ = 0;
    setContentSize(Size(width, height));
    if (Sprite* bg = Sprite::create(kBackground)) {
        bg->setPosition(width / 2, height / 2);
        addChild(bg, -1);
    }
    reloadBackButton();
    reloadPenButton();
    reloadStampButton();
    reloadEraserButton();
    return true;
}

// Gives null for the back button and for no selection, as well as for a tool whose button could
// not be made; callers have to check.
DrawTopBarButton* DrawTopBar::toolButton(int type) const {
    switch (type) {
    case kPen: return penButton_;
    case kStamp: return stampButton_;
    case kEraser: return eraserButton_;
    default: return nullptr;
    }
}

void DrawTopBar::setSelectedButtonType(int type) {
    // Choosing the current tool again changes nothing; it does not switch the tool off.
    if (type == selectedButtonType_) return;
    // Looked up before the type is overwritten, or the old button could no longer be found and
    // would stay selected.
    DrawTopBarButton* before = toolButton(selectedButtonType_);
    selectedButtonType_ = type;
    if (before) before->setSelected(false);
    if (DrawTopBarButton* now = toolButton(type)) now->setSelected(true);
}

void DrawTopBar::reloadBackButton() {
    // The new button starts from scratch: handlers added to the old one are not carried over, and
    // pointers to it must be fetched again.
    if (backButton_) removeChild(backButton_, true);
    Scale9Sprite* normal = background("draw_zfh1.png", frameIcon("draw_jtz.png", 1.0f));
    backButton_ = ControlButton::create(normal);
    if (!backButton_) return;
    // The pressed icon is drawn at 0.9 of its size, which gives the press effect in place of the
    // zoom that place() turns off.
    if (Scale9Sprite* pressed = background("draw_zfh2.png", frameIcon("draw_jtz.png", 0.9f)))
        backButton_->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    place(backButton_, normal, kBackX, getContentSize().height);
    addChild(backButton_);
}

// Builds one tool button with the same icon at two scales, one for each state. Returns null when
// the button cannot be created, and the reload methods store that null, so the bar simply lacks
// that tool.
DrawTopBarButton* DrawTopBar::buildToolButton(const std::function<void(Node*, float)>& addIcon, float normalScale,
                                              float selectedScale, float x, int type) {
    DrawTopBarButton* button = DrawTopBarButton::create();
    if (!button) return nullptr;
    // Keeps addIcon by reference, which holds because both backgrounds are built before this
    // method returns.
    auto icon = [&](float scale) { return [&addIcon, scale](Node* bg) { addIcon(bg, scale); }; };
    Scale9Sprite* normal = background("draw_zjt1.png", icon(normalScale));
    if (normal) button->setBackgroundSpriteForState(normal, ControlState::Normal);
    if (Scale9Sprite* selected = background("draw_zjtd.png", icon(selectedScale)))
        button->setBackgroundSpriteForState(selected, ControlState::Selected);
    place(button, normal, x, getContentSize().height);
    addChild(button);
    // Without this, reloading the tool in use would show it as unselected while
    // selectedButtonType_ still names it, and setSelectedButtonType would return early for that
    // type.
    if (selectedButtonType_ == type) button->setSelected(true);
    return button;
}

void DrawTopBar::reloadPenButton() {
    if (penButton_) removeChild(penButton_, true);
    Color3B first, second;
    // The colour index means an entry of the colours or of the pairs depending on the kind, so
    // both indexes should be set before the reload.
    penIconColors(penTypeSelectedIndex_, penColorSelectedIndex_, first, second);
    const int kind = penTypeSelectedIndex_;
    // The icon grows from 0.7 to full size when the pen is selected.
    penButton_ = buildToolButton([&](Node* bg, float scale) { addPenIcon(bg, kind, first, second, scale); }, 0.7f, 1.0f,
                                 kPenX, kPen);
}

void DrawTopBar::reloadStampButton() {
    if (stampButton_) removeChild(stampButton_, true);
    const auto& stamps = resources()->getStampFiles();
    // An index outside the list gives an empty name rather than reading past the vector's end.
    const std::string frame = stampSelectedIndex_ >= 0 && stampSelectedIndex_ < static_cast<int>(stamps.size())
                                  ? stamps[stampSelectedIndex_]
                                  : std::string();
    stampButton_ =
        buildToolButton([&](Node* bg, float scale) { frameIcon(frame, scale)(bg); }, 0.5f, 0.65f, kStampX, kStamp);
}

void DrawTopBar::reloadEraserButton() {
    // The eraser has no variants, so its icon is the same after each reload.
    if (eraserButton_) removeChild(eraserButton_, true);
    eraserButton_ = buildToolButton([](Node* bg, float scale) { frameIcon("draw_xp.png", scale)(bg); }, 0.7f, 1.0f,
                                    kEraserX, kEraser);
}

} // namespace ZarvelDraw
