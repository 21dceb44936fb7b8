#pragma once

#include "engine/ui/ControlButton.h"

#include <string>

// A control button that works inside a pop layer: it takes touches at the
// pop layer's own priority and, registered after it, is asked first.
class CPMenuControlButton : public eng::ControlButton {
public:
    static constexpr int kTouchPriority = -128;

    static CPMenuControlButton* create();
    static CPMenuControlButton* create(eng::Scale9Sprite* background);
    static CPMenuControlButton* create(eng::Node* label, eng::Scale9Sprite* background);
    static CPMenuControlButton* create(const std::string& title, const std::string& fontName, float fontSize);

    bool initWithLabelAndBackgroundSprite(eng::Node* label, eng::Scale9Sprite* background) override;

protected:
    CPMenuControlButton() = default;
};
