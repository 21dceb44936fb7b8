#pragma once

#include "draw/widgets/CPMenuControlButton.h"

namespace ZarvelDraw {

// A pop-layer button for segments and cells that act on touch-down and
// disable themselves there: lifting the finger off a disabled button sends
// nothing and leaves its disabled (selected) look alone.
class CPPlusControlButton : public CPMenuControlButton {
public:
    static CPPlusControlButton* create();
    static CPPlusControlButton* create(eng::Scale9Sprite* background);

    void touchEnded(eng::Touch* touch) override;

protected:
    CPPlusControlButton() = default;
};

} // namespace ZarvelDraw
