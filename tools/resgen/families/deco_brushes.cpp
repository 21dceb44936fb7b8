// Erasers, of which only the shape counts: "mouth.png" rubs jam free on the
// ice pop and smoothie and bites pieces out in the display scenes (a bite
// with tooth marks all round); "cream_mouth.png" is the ice cream's soft
// round brush, smaller because scoops are small.
#include "families/deco_common.h"

namespace {

using namespace resgen;
using namespace resgen::deco;

Canvas bite() {
    const double s = 44;
    Canvas c(s, s);
    cairo_t* cr = c.cr();
    // A round mouthful whose whole edge is scalloped by teeth, so the hole it
    // leaves reads as a bite from any side.
    style::blob(cr, s / 2, s / 2, 19.5, 0.07, 10);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return c;
}

Canvas softRound() {
    const double s = 36;
    Canvas c(s, s);
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(s / 2, s / 2, 0, s / 2, s / 2, s / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_brushes") {
    out.png("mouth.png", bite());
    out.png("cream_mouth.png", softRound());
}
