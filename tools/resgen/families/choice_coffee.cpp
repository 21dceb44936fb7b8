// Coffee kind and temperature choice: latte and americano cards, the hot and
// cold buttons with their badges, and the two markers.
#include "core/Registry.h"
#include "choice_badges.h"
#include "making_coffee.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Paints from back to front: rear of the cup, coffee surface, front of the cup, so the drink lies
// inside. Every position hangs on (cx, cy), so callers can move the mug as a whole.
void mug(cairo_t* cr, double cx, double cy, Rgb cup, Rgb drink, bool latte) {
    CupGeom g{cx, cy - 22, 30, 7, cy + 26, 20, cy + 30, 40};
    cupBack(cr, g, cup);
    coffeeSurface(cr, cx, cy - 20, 25, 5, drink, latte);
    cupFront(cr, g, cup, latte ? hex(0xff8fb0) : hex(0x7fd0ff));
}

Canvas kind(bool latte, bool selected) {
    Canvas c(124, 140);
    cairo_t* cr = c.cr();
    card(cr, 124, 140, latte ? hex(0xffe6c8) : hex(0xe8d8c8), selected);
    if (latte) {
        mug(cr, 58, 78, hex(0xfff6e0), latteColour(), true);
    } else {
        mug(cr, 58, 78, hex(0xff9f6a), coffeeColour(), false);
    }
    return c;
}

Canvas steamCup(bool hot) {
    Canvas c(130, 150);
    cairo_t* cr = c.cr();
    card(cr, 130, 150, hot ? hex(0xffb49a) : hex(0xa8dcff), false);
    if (hot) {
        mug(cr, 58, 92, hex(0xfff6e0), coffeeColour(), false);
        // Three wisps at x = 46, 58 and 70 rise from y 58 to 34, above the coffee surface at 92 -
        // 20 = 72. Each move_to opens a new sub-path, so the one stroke after the loop draws them
        // all.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, 58 + i * 12, 58);
            cairo_curve_to(cr, 52 + i * 12, 50, 64 + i * 12, 44, 58 + i * 12, 34);
        }
        line(cr, {1, 1, 1}, 4, 0.9);
    } else {
        clearGlass(cr, 58, 46, 128, 56, 46, 12);
        tumbler(cr, 58, 70, 114, 52, 44, 8);
        paint(cr, coffeeColour(), 0, 0.85, 0.3);
        // Both cubes share one path and one paint. They meet at x = 58, the second 4 points lower,
        // and come after the drink so that they show on top of it.
        rrect(cr, 40, 62, 18, 18, 5);
        rrect(cr, 58, 66, 18, 18, 5);
        paint(cr, iceColour(), 2, 0.9, 0.5);
    }
    return c;
}

// Badges sit on the buttons' upper right corner (the scene places them there).
Canvas flameBadge() {
    Canvas c(52, 52);
    cairo_t* cr = c.cr();
    circle(cr, 26, 26, 23);
    paint(cr, hex(0xfff6e0), 2.4, 1.0, 0.3);
    cairo_move_to(cr, 26, 8);
    cairo_curve_to(cr, 34, 18, 40, 26, 38, 34);
    cairo_curve_to(cr, 36, 44, 16, 44, 14, 34);
    cairo_curve_to(cr, 13, 26, 20, 22, 22, 16);
    cairo_curve_to(cr, 24, 22, 26, 20, 26, 8);
    cairo_close_path(cr);
    paint(cr, hex(0xff6f3a), 2.2, 1.0, 0.4);
    style::drop(cr, 26, 35, 5);
    flat(cr, hex(0xffd34a));
    return c;
}

Canvas flakeBadge() {
    Canvas c(52, 52);
    cairo_t* cr = c.cr();
    circle(cr, 26, 26, 23);
    paint(cr, hex(0xfff6e0), 2.4, 1.0, 0.3);
    // Two passes: all three dark spokes first, then the blue ones. Finishing spoke by spoke would
    // lay a later dark rim across an earlier blue spoke at the centre. The lines cross the centre
    // at 30, 90 and 150 degrees, which makes six arms.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) {
            double a = i * kPi / 3 + kPi / 6;
            cairo_move_to(cr, 26 - 15 * std::cos(a), 26 - 15 * std::sin(a));
            cairo_line_to(cr, 26 + 15 * std::cos(a), 26 + 15 * std::sin(a));
            line(cr, k ? hex(0x5fb8ff) : outlineColour(), k ? 3.2 : 6.4);
        }
    return c;
}

Canvas marker(Rgb c0) {
    Canvas c(50, 50);
    tickBadge(c.cr(), 25, 25, 22, c0);
    return c;
}

} // namespace

RESGEN_FAMILY("choice_coffee") {
    // A trailing 1 marks the selected card here, while in the ui_xzbz pair the digit separates hot
    // (2) from cold (1).
    out.png("ui_ntxz.png", kind(true, false));
    out.png("ui_ntxz1.png", kind(true, true));
    out.png("ui_msxz.png", kind(false, false));
    out.png("ui_msxz1.png", kind(false, true));
    out.png("ui_xzbz2.png", steamCup(true));
    out.png("ui_xzbz1.png", steamCup(false));
    out.png("ui_hot.png", flameBadge());
    out.png("ui_cold.png", flakeBadge());
    out.png("ui_jmg.png", marker(hex(0x4cc35a)));
    out.png("ui_xgt.png", marker(hex(0xffa21a)));
}
