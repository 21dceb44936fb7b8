// Smoothie base choice: four cards (strawberry, mango, blueberry, chocolate)
// in normal and selected looks, and the marker.
#include "core/Registry.h"
#include "choice_badges.h"
#include "making_fruits.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// b is not a drawFruit number: 0 maps to fruit 3 and 2 to fruit 8, while 1 and the chocolate bar
// are drawn here. Any value outside 0 to 2 ends up as the bar.
void fruitOf(cairo_t* cr, int b, double x, double y) {
    switch (b) {
    case 0: drawFruit(cr, 3, x, y, 40); break;
    case 1:
        ellipse(cr, x, y, 20, 15);
        paint(cr, hex(0xffb638), 2.2, 1.0, 0.5);
        leaf(cr, x + 8, y - 13, 12, -0.5);
        break;
    case 2: drawFruit(cr, 8, x, y, 40); break;
    default:
        rrect(cr, x - 18, y - 13, 36, 26, 4);
        paint(cr, hex(0x6b3b22), 2.2, 1.0, 0.3);
        // Three seams in one path cut the 36 by 26 bar into six pieces of 12 by 13.
        cairo_move_to(cr, x - 6, y - 13);
        cairo_line_to(cr, x - 6, y + 13);
        cairo_move_to(cr, x + 6, y - 13);
        cairo_line_to(cr, x + 6, y + 13);
        cairo_move_to(cr, x - 18, y);
        cairo_line_to(cr, x + 18, y);
        line(cr, hex(0x4a2814), 1.6);
        break;
    }
}

Canvas baseCard(int b, bool selected) {
    Canvas c(140, 150);
    cairo_t* cr = c.cr();
    Rgb col = smoothieColour(b);
    card(cr, 140, 150, lighter(col, 0.6), selected);
    // a smoothie glass with the base colour
    tumbler(cr, 62, 44, 130, 56, 40, 10);
    paint(cr, hex(0xe6f6ff), 2.4, 0.5, 0.2);
    tumbler(cr, 62, 54, 126, 52, 38, 8);
    paint(cr, col, 0, 1.0, 0.4);
    ellipse(cr, 62, 50, 30, 9);
    paint(cr, hex(0xfffdf6), 2, 1.0, 0.3);
    // The straw starts at the middle of the topping's height and is drawn after it, so it looks
    // stuck in. Stroked 7.4 wide in dark, then 4 in pink, it keeps a 1.7 rim on each side.
    cairo_move_to(cr, 70, 50);
    cairo_line_to(cr, 84, 18);
    line(cr, outlineColour(), 7.4);
    cairo_move_to(cr, 70, 50);
    cairo_line_to(cr, 84, 18);
    line(cr, hex(0xff7fa6), 4);
    fruitOf(cr, b, 104, 108);
    return c;
}

} // namespace

RESGEN_FAMILY("choice_smoothie") {
    for (int b = 0; b < 4; ++b) {
        // Odd numbers are normal, even ones selected: b = 2 gives 5 and 6.
        out.png(num("xzsc_xzsc_", 2 * b + 1), baseCard(b, false));
        out.png(num("xzsc_xzsc_", 2 * b + 2), baseCard(b, true));
    }
    Canvas m(50, 50);
    tickBadge(m.cr(), 25, 25, 22, hex(0x4cc35a));
    out.png("ui_xzk_qd.png", m);
}
