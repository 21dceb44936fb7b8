// Round navigation buttons shared by every scene, and the grid close button.
#include "core/Registry.h"
#include "shapes/Buttons.h"
#include "shapes/Icons.h"

namespace {

using namespace resgen;

// Draws the next, back and close buttons in a normal and a pressed state, each as a round face
// with an icon on top. The loop at the end makes both states and picks the file endings.
constexpr double kSize = 56;

Canvas arrowButton(Rgb base, bool right, bool pressed) {
    Canvas c(kSize, kSize);
    shapes::roundButton(c.cr(), kSize / 2, kSize / 2 - 0.5, kSize / 2 - 0.5, base, pressed);
    // The arrow sits 1 unit off centre towards the side it points to, and drops from y = 27.5 to
    // 28.5 when pressed.
    shapes::iconArrow(c.cr(), kSize / 2 + (right ? 1 : -1), kSize / 2 + (pressed ? 0.5 : -0.5), 28, right);
    return c;
}

Canvas closeButton(bool pressed) {
    Canvas c(52, 52);
    shapes::roundButton(c.cr(), 26, 25.5, 25.5, pal::cherry, pressed);
    shapes::iconCross(c.cr(), 26, pressed ? 26.5 : 25.5, 18, pal::cream);
    return c;
}

} // namespace

RESGEN_FAMILY("ui_nav") {
    for (bool pressed : {false, true}) {
        const char* suffix = pressed ? "a" : "";
        out.png(std::string("ui_button_next") + suffix + ".png", arrowButton(pal::leaf, true, pressed));
        out.png(std::string("ui_button_back") + suffix + ".png", arrowButton(pal::orange, false, pressed));
        out.png(std::string("ui_close") + (pressed ? "2" : "1") + ".png", closeButton(pressed));
    }
}
