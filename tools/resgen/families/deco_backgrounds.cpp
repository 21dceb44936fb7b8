// The backgrounds a player can pick while decorating: full screens
// "zl_bgt_bgt_N" and their grid icons "sl_bgt_bgt_N" (a small framed card of
// the same picture), N = 1..4.
#include "families/deco_common.h"
#include "families/deco_scenery.h"

namespace {

using namespace resgen;
using namespace resgen::deco;

Canvas fullScreen(int n) {
    Canvas c(320, 480);
    paintBackground(c.cr(), n);
    return c;
}

Canvas card(int n) {
    const double w = 40, h = 60, m = 2;
    Canvas c(w + 2 * m, h + 2 * m);
    cairo_t* cr = c.cr();
    style::roundedRect(cr, m, m, w, h, 7);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_translate(cr, m, m);
    cairo_scale(cr, w / 320, h / 480);
    paintBackground(cr, n);
    cairo_restore(cr);
    style::roundedRect(cr, m, m, w, h, 7);
    style::stroke(cr, style::kLine);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_backgrounds_a") {
    for (int n = 1; n <= 2; ++n) {
        out.png(numbered("zl_bgt_bgt_", n), fullScreen(n));
        out.png(numbered("sl_bgt_bgt_", n), card(n));
    }
}

RESGEN_FAMILY("deco_backgrounds_b") {
    for (int n = 3; n <= kBackgrounds; ++n) {
        out.png(numbered("zl_bgt_bgt_", n), fullScreen(n));
        out.png(numbered("sl_bgt_bgt_", n), card(n));
    }
}
