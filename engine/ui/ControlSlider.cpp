/*
 * Maps a value in a range to a thumb position along a track, and a touch back to a value. Touch
 * handlers turn the finger's place into a value and pass it to setValue, which clamps it, moves
 * the thumb and crops the progress picture through needsLayout, then reports a real change. The
 * range setters also end in setValue, so value, range and picture stay in step. The selected flag
 * marks a drag in progress.
 */
#include "engine/ui/ControlSlider.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr Color3B kThumbPressed{128, 128, 128};
constexpr std::uint8_t kDisabledThumbOpacity = 128;

Sprite* orEmpty(Sprite* sprite) { return sprite ? sprite : Sprite::create(); }

} // namespace

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    return createWithInit(new ControlSlider(),
                          [&](ControlSlider* s) { return s->initWithSprites(track, progress, thumb); });
}

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
    return create(Sprite::create(trackFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!Control::init()) return false;
    track_ = orEmpty(track);
    progress_ = orEmpty(progress);
    thumb_ = orEmpty(thumb);
    if (!track_ || !progress_ || !thumb_) return false;

    const Size size = track_->getContentSize();
    setContentSize(size);
    track_->setAnchorPoint(Vec2(0.5f, 0.5f));
    track_->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(track_);
    // needsLayout crops the picture again and again, so the uncropped rectangle is kept here as
    // the base for each crop.
    progressRect_ = progress_->getTextureRect();
    if (progressRect_.size == Size()) progressRect_.size = progress_->getContentSize(); // no picture, only a size
    progress_->setAnchorPoint(Vec2(0, 0.5f));
    progress_->setPosition(Vec2(0, size.height / 2));
    addChild(progress_);
    thumb_->setAnchorPoint(Vec2(0.5f, 0.5f));
    thumb_->setPosition(Vec2(0, size.height / 2));
    addChild(thumb_);

    minimum_ = 0;
    maximum_ = 1;
    value_ = minimum_;
    needsLayout();
    return true;
}

void ControlSlider::setValue(float value) {
    // NaN would pass through std::clamp unchanged, since its comparisons are all false, and would
    // then spoil the thumb position.
    if (std::isnan(value)) return;
    value = std::clamp(value, minimum_, maximum_);
    const bool changed = value != value_;
    value_ = value;
    // Runs even when the value is the same, because a new range moves the thumb too.
    needsLayout();
    if (changed) sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void ControlSlider::setMinimumValue(float value) {
    if (std::isnan(value)) return;
    minimum_ = value;
    if (minimum_ >= maximum_) maximum_ = minimum_ + 1;
    // Fits the old value into the new range. With range 0 to 1 and value 0.5, a minimum of 2 makes
    // the range 2 to 3 and the value 2, which sends value-changed.
    setValue(value_);
}

void ControlSlider::setMaximumValue(float value) {
    if (std::isnan(value)) return;
    maximum_ = value;
    if (maximum_ <= minimum_) minimum_ = maximum_ - 1;
    setValue(value_);
}

void ControlSlider::setEnabled(bool on) {
    Control::setEnabled(on);
    if (thumb_) thumb_->setOpacity(on ? 255 : kDisabledThumbOpacity);
}

// Only x changes; the height was set at initialisation. On a 200 wide track with range 0 to 10,
// the value 2.5 gives the fraction 0.25, so the thumb sits at 50 and the progress picture is cut
// to 50.
void ControlSlider::needsLayout() {
    if (!thumb_) return;
    const float range = maximum_ - minimum_;
    const float fraction = range > 0 ? (value_ - minimum_) / range : 0;
    const float x = fraction * track_->getContentSize().width;
    thumb_->setPosition(Vec2(x, thumb_->getPosition().y));
    Rect shown = progressRect_;
    // A picture shorter than the track stops at its own width instead of showing texture beyond
    // its rectangle.
    shown.size.width = std::min(x, progressRect_.size.width);
    progress_->setTextureRect(shown, progress_->isTextureRectRotated(), shown.size);
}

bool ControlSlider::isTouchInside(Touch* touch) const {
    const Node* parent = getParent();
    if (!parent) return false;
    Rect box = boundingBox();
    const float thumbWidth = thumb_ ? thumb_->getContentSize().width : 0;
    // At either end of the range the thumb is centred on the track's edge, so half of it hangs
    // outside and must still be touchable. A 200 wide track with a 20 wide thumb accepts x from
    // -10 to 210.
    box.origin.x -= thumbWidth / 2;
    box.size.width += thumbWidth;
    return box.containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

Vec2 ControlSlider::locationFromTouch(Touch* touch) const {
    Vec2 p = getTouchLocation(touch);
    p.x = std::clamp(p.x, 0.0f, track_->getContentSize().width);
    return p;
}

// The reverse of needsLayout: x = 50 on a 200 wide track with range 0 to 10 gives 2.5. The last
// clamp covers rounding and locations that were not clamped before.
float ControlSlider::valueForLocation(Vec2 location) const {
    const float width = track_->getContentSize().width;
    const float fraction = width > 0 ? location.x / width : 0;
    return std::clamp(minimum_ + fraction * (maximum_ - minimum_), minimum_, maximum_);
}

bool ControlSlider::touchBegan(Touch* touch) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    // Set before the value changes, so a value-changed handler can already see that a drag is on.
    setSelected(true);
    thumb_->setColor(kThumbPressed);
    setValue(valueForLocation(locationFromTouch(touch)));
    return true;
}

void ControlSlider::touchMoved(Touch* touch) {
    if (isSelected()) setValue(valueForLocation(locationFromTouch(touch)));
}

void ControlSlider::touchEnded(Touch* touch) { finishTracking(); }

void ControlSlider::touchCancelled(Touch* touch) { finishTracking(); }

// Leaves the value where the last touch put it; a cancelled drag does not go back to the earlier
// value.
void ControlSlider::finishTracking() {
    thumb_->setColor(kWhite);
    setSelected(false);
}

} // namespace eng
