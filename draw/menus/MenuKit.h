#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace eng {
class Node;
class Ref;
class Sprite;
} // namespace eng
class CPMenuControlButton;

namespace ZarvelDraw {

class CPSticker;

// Parts both studio menus share.
namespace MenuKit {

// The localised title in white, outlined in brown with a faint shadow.
CPSticker* titleSticker(const std::string& key);
// Changes the title's text and builds its outline again (nothing when
// the text stays the same).
void setTitle(CPSticker* sticker, const std::string& key);
// The round close button, at the pop layer's touch priority.
CPMenuControlButton* closeButton();
// A menu's background picture, null when missing.
eng::Sprite* background(const char* file);

// A menu's frame: its background (`fallback` sized and blank when the
// picture is missing), centred `drop` points below the middle of `menu`,
// behind everything, and the close button on its top right corner,
// `closeFromTop` points below its top edge, calling `onClose`. The
// background, or null when no sprite can be made; `close` gets the button
// (null when it cannot be made).
eng::Sprite* frame(eng::Node* menu, const char* file, eng::Size fallback, float drop, float closeFromTop,
                   std::function<void(eng::Ref*)> onClose, CPMenuControlButton*& close);

} // namespace MenuKit
} // namespace ZarvelDraw
