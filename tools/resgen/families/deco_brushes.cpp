// Erasers that only their shape matters for: "mouth.png" rubs jam free on the
// ice pop and smoothie and bites pieces out in the display scenes (a bite
// with tooth marks); "cream_mouth.png" is the soft round brush of the ice
// cream, whose scoops are small.
#include "families/deco_common.h"

namespace {

using namespace resgen;
using namespace resgen::deco;

Canvas bite() {
    const double w = 46, h = 40;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A rounded mouthful whose upper edge is scalloped by teeth.
    cairo_new_sub_path(cr);
    const double cx = w / 2, cy = h / 2 + 2, rx = 21, ry = 16;
    const int teeth = 7;
    cairo_move_to(cr, cx - rx, cy);
    for (int i = 0; i < teeth; ++i) {
        const double a0 = kPi + i * kPi / teeth, a1 = kPi + (i + 1) * kPi / teeth;
        const double am = (a0 + a1) / 2;
        const double x1 = cx + rx * std::cos(a1), y1 = cy + ry * std::sin(a1);
        const double bump = 1.22;
        cairo_curve_to(cr, cx + rx * bump * std::cos(am - 0.12), cy + ry * bump * std::sin(am - 0.12),
                       cx + rx * bump * std::cos(am + 0.12), cy + ry * bump * std::sin(am + 0.12), x1, y1);
    }
    cairo_arc(cr, cx, cy, rx, 0, kPi);
    cairo_close_path(cr);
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

}  // namespace

RESGEN_FAMILY("deco_brushes") {
    out.png("mouth.png", bite());
    out.png("cream_mouth.png", softRound());
}
