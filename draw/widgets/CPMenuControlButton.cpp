/*
 * Makes control buttons that listen for touches at priority -128. Every create overload ends in
 * the label-and-background init, which is where the priority is set, so no overload can miss it.
 */
#include "draw/widgets/CPMenuControlButton.h"

#include "engine/render/text/Label.h"

using namespace eng;

CPMenuControlButton* CPMenuControlButton::create() { return create(nullptr, nullptr); }

CPMenuControlButton* CPMenuControlButton::create(Scale9Sprite* background) { return create(nullptr, background); }

CPMenuControlButton* CPMenuControlButton::create(Node* label, Scale9Sprite* background) {
    return createWithInit(new CPMenuControlButton(), [&](CPMenuControlButton* b) {
        return b->initWithLabelAndBackgroundSprite(label, background);
    });
}

CPMenuControlButton* CPMenuControlButton::create(const std::string& title, const std::string& fontName,
                                                 float fontSize) {
    return create(Label::create(title, fontName, fontSize), nullptr);
}

bool CPMenuControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!ControlButton::initWithLabelAndBackgroundSprite(label, background)) return false;
    // Set after the base init, so that it replaces whatever priority that init may have chosen.
    setTouchPriority(kTouchPriority);
    return true;
}
