// Thirty ice-pop sticks: the stick standing in the mould and its grid icon.
// The sticks themselves are drawn by icepop_stick_art.h.
#include "core/Registry.h"
#include "icepop_stick_art.h"
#include "making_moulds.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

Canvas standing(int n) {
    // Centred on the base; only the part from 100 to 245 points above the
    // base's bottom is drawn, the rest is hidden in the juice. The tip the
    // child holds is at the top.
    Canvas c(kStickW, kStickH);
    double canvasTop = kBaseH / 2 + kStickH / 2;
    cairo_translate(c.cr(), kStickW / 2, canvasTop - 245);
    stick::drawStick(c.cr(), n, 145, 16, +1, kLine);
    return c;
}

Canvas icon(int n) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 44, 8);
    cairo_rotate(cr, 0.6);
    stick::drawStick(cr, n, 58, 14, +1, kLine);
    return c;
}

void sticks(Output& out, int from, int to) {
    for (int n = from; n <= to; ++n) {
        out.png(num("ice_maker_mxt_gzt_gzt_", n), standing(n));
        out.png(num("ice_maker_sl_gzt_gzt_", n), icon(n));
    }
}

} // namespace

RESGEN_FAMILY("choice_sticks") { sticks(out, 1, 30); }
