/*
 * A press never leaves the button in its pressed look: setHighlighted lets the base class act
 * first, then has setSelected put Selected or Normal back.
 */
#include "draw/topbar/DrawTopBarButton.h"

using namespace eng;

namespace ZarvelDraw {

DrawTopBarButton* DrawTopBarButton::create() {
    return createWithInit(new DrawTopBarButton(), [](DrawTopBarButton* b) { return b->init(); });
}

void DrawTopBarButton::setSelected(bool on) {
    Control::setSelected(on);
    setState(on ? ControlState::Selected : ControlState::Normal);
    needsLayout();
}

void DrawTopBarButton::setHighlighted(bool on) {
    ControlButton::setHighlighted(on);
    setSelected(isSelected());
}

} // namespace ZarvelDraw
