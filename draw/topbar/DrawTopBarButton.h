#pragma once

#include "engine/ui/ControlButton.h"

namespace ZarvelDraw {

// A tool button of the top bar: selected, it shows its selected background
// (the one set for the selected state), also while and after it is pressed.
class DrawTopBarButton : public eng::ControlButton {
public:
    static DrawTopBarButton* create();

    void setSelected(bool on) override;
    void setHighlighted(bool on) override;

protected:
    DrawTopBarButton() = default;
};

} // namespace ZarvelDraw
