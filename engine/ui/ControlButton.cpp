/*
 * Draws a push button from child nodes picked by the control's current state, and turns a touch
 * into control events. The per-state setters fill maps and then call needsLayout, which looks up
 * the entries for the state, sizes the background and centres it with the title. The touch
 * handlers keep pushed_ and go through setHighlighted, which switches the state, lays out again
 * and starts the zoom before the matching event is sent. Layout does nothing until initialisation
 * has set ready_.
 */
#include "engine/ui/ControlButton.h"

#include "engine/actions/IntervalActions.h"
#include "engine/render/nineslice/Scale9Sprite.h"
#include "engine/render/text/Label.h"

#include <algorithm>

namespace eng {

namespace {

constexpr float kZoomScale = 1.1f;
constexpr float kZoomDuration = 0.05f;

// Tries the state's own entry, then the normal one, then the fallback. With only a normal title
// "Play" stored, a lookup for the highlighted state gives "Play"; with an empty map it gives the
// fallback.
template <class Map, class Value>
Value lookupOrNormal(const Map& map, ControlState state, Value fallback) {
    auto it = map.find(state);
    if (it == map.end()) it = map.find(ControlState::Normal);
    return it == map.end() ? fallback : it->second;
}

} // namespace

ControlButton* ControlButton::create() { return create(nullptr, nullptr); }

ControlButton* ControlButton::create(Scale9Sprite* background) { return create(nullptr, background); }

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background) {
    return createWithInit(new ControlButton(),
                          [&](ControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, background); });
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    // If no label comes back, the button is still built, just without a title.
    return create(Label::create(title, fontName, fontSize), nullptr);
}

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(nullptr, nullptr); }

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!Control::init()) return false;
    if (!background) background = Scale9Sprite::create();
    if (!background) return false;
    pushed_ = false;
    zoomOnTouchDown_ = true;
    adjustBackground_ = true;
    if (label) {
        titleLabel_ = label;
        label->setAnchorPoint(labelAnchor_);
        addChild(label, 1);
        if (auto* text = dynamic_cast<Label*>(label)) {
            // needsLayout overwrites the label's text and colour from these maps. Without these
            // seeds the first layout would blank the caller's text and turn it white.
            titles_[ControlState::Normal] = text->getString();
            titleColors_[ControlState::Normal] = text->getColor();
        }
    }
    setBackgroundSpriteForState(background, ControlState::Normal);
    // From here on needsLayout works; the call made while setting the background above returned at
    // once.
    ready_ = true;
    needsLayout();
    return true;
}

std::string ControlButton::getTitleForState(ControlState state) const {
    return lookupOrNormal(titles_, state, std::string());
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    titles_[state] = title;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    return lookupOrNormal(titleColors_, state, kWhite);
}

void ControlButton::setTitleColorForState(Color3B color, ControlState state) {
    titleColors_[state] = color;
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    // The cast fixes the template's value type as a sprite pointer; a bare nullptr would deduce
    // std::nullptr_t.
    return lookupOrNormal(backgrounds_, state, static_cast<Scale9Sprite*>(nullptr));
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state) {
    auto it = backgrounds_.find(state);
    Scale9Sprite* old = it == backgrounds_.end() ? nullptr : it->second;
    // Setting the same sprite again must stop here, or it would be added twice and then removed as
    // the old one.
    if (old == sprite) return;
    if (sprite) {
        // Stays hidden until needsLayout finds that its state is the one to show.
        sprite->setVisible(false);
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(sprite);
        if (!adjustBackground_) sprite->setPreferredSize(preferredSize_);
        backgrounds_[state] = sprite;
    } else {
        backgrounds_.erase(state);
    }
    if (old) {
        // background_ must not outlive the sprite it points to; the needsLayout call below picks a
        // new one, perhaps the normal one.
        if (background_ == old) background_ = nullptr;
        removeChild(old, true);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    if (frame) setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
}

void ControlButton::setPreferredSize(Size size) {
    preferredSize_ = size;
    // One non-zero side is enough to leave wrapping mode: (100, 0) fixes the width at 100 and lets
    // needsLayout take the height from the title.
    adjustBackground_ = size.width == 0 && size.height == 0;
    if (!adjustBackground_) {
        for (auto& [state, sprite] : backgrounds_) sprite->setPreferredSize(size);
    }
    needsLayout();
}

// The preferred size is kept while wrapping is on, so switching it off brings that size back. If
// that size is (0, 0), the background then takes the title's size without margins.
void ControlButton::setAdjustBackgroundImage(bool on) {
    adjustBackground_ = on;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(Vec2 anchor) {
    labelAnchor_ = anchor;
    // The label's position stays at the button's centre, so the anchor shifts the text around it:
    // (0, 0.5) makes the text start at the centre.
    if (titleLabel_) titleLabel_->setAnchorPoint(anchor);
}

void ControlButton::setMargins(float horizontal, float vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

void ControlButton::setEnabled(bool on) {
    Control::setEnabled(on);
    // Comes after the base call because the layout reads the control's state.
    needsLayout();
}

void ControlButton::setSelected(bool on) {
    Control::setSelected(on);
    needsLayout();
}

void ControlButton::setHighlighted(bool on) {
    // A button disabled while pressed keeps its disabled look on release.
    if (isEnabled()) setState(on ? ControlState::Highlighted : ControlState::Normal);
    Control::setHighlighted(on);
    // A quick press and release would otherwise leave two scale actions running against each
    // other.
    if (Action* zoom = getActionByTag(kZoomActionTag)) stopAction(zoom);
    needsLayout();
    if (zoomOnTouchDown_) {
        // Releasing, disabling or selecting leads back to 1.0, so the same action both grows and
        // shrinks the button. Both targets are absolute scales, not factors on the current one.
        float scale = isHighlighted() && isEnabled() && !isSelected() ? kZoomScale : 1.0f;
        Action* zoom = ScaleTo::create(kZoomDuration, scale);
        zoom->setTag(kZoomActionTag);
        runAction(zoom);
    }
}

// Rebuilds the whole look from the stored values, so it can be called after any change. The order
// matters: the title is set first because its size decides the background's, and both sizes decide
// the button's and so the centre.
void ControlButton::needsLayout() {
    if (!ready_) return;
    for (auto& [state, sprite] : backgrounds_) sprite->setVisible(false);

    Size titleSize;
    if (titleLabel_) {
        // A label of another node type keeps its own content; only its anchor and position are
        // managed here.
        if (auto* text = dynamic_cast<Label*>(titleLabel_)) {
            text->setString(getTitleForState(getState()));
            text->setColor(getTitleColorForState(getState()));
        }
        titleLabel_->setAnchorPoint(labelAnchor_);
        titleSize = titleLabel_->boundingBox().size;
    }

    background_ = getBackgroundSpriteForState(getState());
    Size backgroundSize;
    if (background_) {
        if (adjustBackground_) {
            // Margins count on both sides: a 60 x 20 title with the default margins 8 and 2 gives
            // 60 + 16 by 20 + 4, so 76 x 24.
            background_->setPreferredSize(Size(titleSize.width + marginH_ * 2, titleSize.height + marginV_ * 2));
        } else {
            Size preferred = preferredSize_;
            if (preferred.width <= 0) preferred.width = titleSize.width;
            if (preferred.height <= 0) preferred.height = titleSize.height;
            background_->setPreferredSize(preferred);
        }
        backgroundSize = background_->boundingBox().size;
    }

    // A title larger than a fixed background widens the button, and so its touch area, beyond the
    // picture.
    Size size(std::max(titleSize.width, backgroundSize.width), std::max(titleSize.height, backgroundSize.height));
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    if (titleLabel_) titleLabel_->setPosition(centre);
    if (background_) {
        background_->setPosition(centre);
        background_->setVisible(true);
    }
}

bool ControlButton::touchBegan(Touch* touch) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch) {
    // A button disabled or selected in mid-press loses its highlight and sends no more drag
    // events, though the touch goes on.
    if (!isEnabled() || !pushed_ || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight doubles as the memory of where the finger was: comparing it with the new
    // position tells a crossing (enter, exit) from a move on the same side.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvent::DragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEvent::DragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(ControlEvent::DragExit);
    } else {
        sendActionsForControlEvents(ControlEvent::DragOutside);
    }
}

void ControlButton::touchEnded(Touch* touch) {
    pushed_ = false;
    // Done before the event goes out, so a handler already sees the button released.
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(Touch* touch) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

void ControlButton::onExit() {
    // Removed mid-press: it must not come back looking pressed.
    if (pushed_) {
        // The press ends here without an event being sent from this method.
        pushed_ = false;
        setHighlighted(false);
    }
    Control::onExit();
}

} // namespace eng
