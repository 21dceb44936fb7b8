// Fruit choice of the juice chain: eight fruit tiles and the check mark.
#include "core/Registry.h"
#include "making_fruits.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// n picks both the fruit and the number in the file name. The flat ellipse is the fruit's shadow,
// so it has to be drawn first.
void fruitTile(Output& out, int n) {
    Canvas c(112, 112);
    cairo_t* cr = c.cr();
    rrect(cr, 4, 4, 104, 104, 26);
    paint(cr, hex(0xfff6e0), 2.6);
    ellipse(cr, 56, 88, 34, 8);
    flat(cr, hex(0xf0d9b0), 0.8);
    drawFruit(cr, n, 56, 54, 78);
    out.png(num("sg_sg_", n), c);
}

} // namespace

RESGEN_FAMILY("choice_fruit") {
    for (int n = 1; n <= 8; ++n) fruitTile(out, n);
    Canvas c(54, 54);
    cairo_t* cr = c.cr();
    circle(cr, 27, 27, 24);
    paint(cr, hex(0x4cc35a), 2.6);
    // Same tick as tickBadge gives at radius 24: 9 wide in dark, then 5.5 in white, leaving 1.75
    // of rim on each side.
    cairo_move_to(cr, 15, 28);
    cairo_line_to(cr, 24, 37);
    cairo_line_to(cr, 40, 18);
    line(cr, outlineColour(), 9);
    cairo_move_to(cr, 15, 28);
    cairo_line_to(cr, 24, 37);
    cairo_line_to(cr, 40, 18);
    line(cr, {1, 1, 1}, 5.5);
    out.png("ui_dgt.png", c);
}
