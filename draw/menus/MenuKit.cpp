/*
 * Builds the title and the frame that menus have in common. Titles are labels wrapped in a
 * CPSticker, whose outline and shadow are rendered from the text and so must be rebuilt after it
 * changes. frame() adds the background and the close button to the menu as its children and hands
 * both back, so the caller can place its own content on the background.
 */
#include "draw/menus/MenuKit.h"

#include "draw/widgets/CPMenuControlButton.h"
#include "draw/widgets/CPSticker.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"
#include "engine/render/text/Label.h"
#include "shell/languages/RVLanguages.h"

using namespace eng;

namespace ZarvelDraw {
namespace MenuKit {

namespace {
constexpr const char* kFont = "ChalkboardSE-Bold";
constexpr float kFontSize = 22;
constexpr float kBorderWidth = 3;
constexpr Color4F kBorderColor{0.42f, 0.15f, 0.04f, 1.0f};
constexpr Size kShadowOffset{3, -3};
constexpr Color4F kShadowColor{0, 0, 0, 0.2f};

std::string localised(const std::string& key) { return RVSupports::RVLanguages::curLanguages()->valueForString(key); }
} // namespace

CPSticker* titleSticker(const std::string& key) {
    Label* label = Label::create(localised(key), kFont, kFontSize);
    if (!label) return nullptr;
    label->setColor(kWhite);
    return CPSticker::create(label, kBorderWidth, kBorderColor, kShadowOffset, kShadowColor);
}

void setTitle(CPSticker* sticker, const std::string& key) {
    if (!sticker) return;
    // A sticker that wraps something other than a label has no text to change and is simply
    // rebuilt.
    if (auto* label = dynamic_cast<Label*>(sticker->getSprite())) {
        const std::string text = localised(key);
        // The same words: the outline and shadow drawn for them still
        // hold, and drawing them again is most of a menu's opening.
        if (label->getString() == text) return;
        label->setString(text);
    }
    sticker->reload();
}

CPMenuControlButton* closeButton() {
    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("draw_gbbtn.png");
    CPMenuControlButton* button = CPMenuControlButton::create(frame);
    if (!button) return nullptr;
    if (frame) button->setPreferredSize(frame->getOriginalSize());
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    return button;
}

Sprite* background(const char* file) { return Sprite::create(file); }

Sprite* frame(Node* menu, const char* file, Size fallback, float drop, float closeFromTop,
              std::function<void(Ref*)> onClose, CPMenuControlButton*& close) {
    // Cleared first, so the caller gets null on the early return too.
    close = nullptr;
    const Size win = menu->getContentSize();
    Sprite* bg = background(file);
    if (!bg) {
        bg = Sprite::create();
        if (!bg) return nullptr;
        bg->setContentSize(fallback);
    }
    const Size bgSize = bg->getContentSize();
    bg->setPosition(win.width / 2, win.height / 2 - drop);
    menu->addChild(bg, -999);

    close = closeButton();
    if (close) {
        // The height ignores `drop`. In a 480 by 320 menu with a 290 by 380 background, drop 40
        // and closeFromTop 45, the button sits at (370, 305), while the lowered background's top
        // edge is at 310, only 5 points above it. Changing `drop` therefore moves the background
        // away from the button.
        close->setPosition((win.width + bgSize.width) / 2 - 15, (win.height + bgSize.height) / 2 - closeFromTop);
        close->addTargetWithActionForControlEvents(
            menu, [onClose = std::move(onClose)](Control* sender, ControlEvent) { onClose(sender); },
            ControlEvent::TouchUpInside);
        menu->addChild(close, 999);
    }
    return bg;
}

} // namespace MenuKit
} // namespace ZarvelDraw
