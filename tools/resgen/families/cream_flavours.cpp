// Twenty ice-cream flavours: the cream in the tub, the grid icon and the ball.
#include "core/Registry.h"
#include "cream_shapes.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

Canvas tubCream(int f) {
    // Placed 5 points left of and 34 above the tub's centre; the mound is
    // centred on the tub's opening.
    Canvas c(130, 70);
    drawTubCream(c.cr(), f, 70, 6, 116, 58);
    return c;
}

Canvas gridIcon(int f) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    ellipse(cr, 32, 56, 22, 5);
    flat(cr, outlineColour(), 0.18);
    drawBall(cr, f, 32, 32, 25);
    return c;
}

Canvas ball(int f) {
    Canvas c(kBallW, kBallH);
    drawBall(c.cr(), f, kBallW / 2, 36, 30);
    return c;
}

void flavours(Output& out, int from, int to) {
    for (int f = from; f <= to; ++f) {
        out.png(num("cm_tool_gj_bjl_", f), tubCream(f));
        out.png(num("cm_sl_bjl_bjl_", f), gridIcon(f));
        out.png(num("cm_zl_bjl_bjl_", f), ball(f));
    }
}

} // namespace

RESGEN_FAMILY("cream_flavours_a") { flavours(out, 1, 10); }
RESGEN_FAMILY("cream_flavours_b") { flavours(out, 11, 20); }
