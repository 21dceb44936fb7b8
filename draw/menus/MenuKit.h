#pragma once

#include <string>

namespace eng {
class Sprite;
}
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

} // namespace MenuKit
} // namespace ZarvelDraw
