/*
 * Ends a press by itself, without the base class: an enabled button gets its normal look back and
 * then reports where the finger was lifted.
 */
#include "draw/widgets/CPPlusControlButton.h"

using namespace eng;

namespace ZarvelDraw {

CPPlusControlButton* CPPlusControlButton::create() { return create(nullptr); }

CPPlusControlButton* CPPlusControlButton::create(Scale9Sprite* background) {
    return createWithInit(new CPPlusControlButton(), [&](CPPlusControlButton* b) {
        return b->initWithLabelAndBackgroundSprite(nullptr, background);
    });
}

void CPPlusControlButton::touchEnded(Touch* touch) {
    if (!isEnabled()) {
        setPushed(false);
        return;
    }
    setState(ControlState::Normal);
    setPushed(false);
    setHighlighted(false);
    // Sent last, so a look that a listener sets in response is not reset afterwards.
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

} // namespace ZarvelDraw
