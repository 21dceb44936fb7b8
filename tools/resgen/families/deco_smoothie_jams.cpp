// Jams rubbed onto the smoothie's whipped cream: "zl_jl_jl_N" lies exactly
// under the cream picture "nyg_ny_3.png" (making_smoothie.cpp), so it repeats
// that picture's canvas and its three tiers and curl, with jam running down
// them; "sl_jl_jl_N" is the jam's jar in the grid. N = 1..8.
#include "families/deco_jam_flavours.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

// The cream picture's measures: keep them equal to nyg_ny_3.png's.
constexpr double kCreamW = 250, kCreamH = 160, kRimLine = 123;
const Rgb kWhip = hex(0xfffdf6);

void tierPath(cairo_t* cr, double cx, double bottom, double top, double half) {
    const int lobes = 5;
    const double w = 2 * half / lobes;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - half, bottom);
    cairo_curve_to(cr, cx - half - 6, bottom - 8, cx - half, top + 8, cx - half + 6, top + 4);
    for (int i = 0; i < lobes; ++i) {
        const double x0 = cx - half + i * w;
        cairo_curve_to(cr, x0 + w * 0.3, top - 6, x0 + w * 0.7, top - 6, x0 + w, top + 4);
    }
    cairo_curve_to(cr, cx + half + 6, top + 8, cx + half + 6, bottom - 8, cx + half, bottom);
    cairo_close_path(cr);
}

void curlPath(cairo_t* cr, double cx) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - 8, 18);
    cairo_curve_to(cr, cx - 6, 4, cx + 2, 2, cx + 10, 4);
    cairo_curve_to(cr, cx + 4, 8, cx + 4, 14, cx + 8, 18);
    cairo_close_path(cr);
}

Canvas jammedCream(int n) {
    Canvas c(kCreamW, kCreamH);
    cairo_t* cr = c.cr();
    const Pen p{cr, 1.0};
    const jam::Flavour f = jam::smoothie(n);
    const double cx = kCreamW / 2;
    // Parts in the cream picture's drawing order, each whipped white, then
    // covered where the jam reaches, then outlined.
    const std::function<void()> parts[] = {
        [&] { tierPath(cr, cx, 52, 16, 34); },
        [&] { curlPath(cr, cx); },
        [&] { tierPath(cr, cx, 90, 46, 50); },
        [&] { tierPath(cr, cx, kRimLine + 4, 82, 64); },
    };
    for (const auto& part : parts) {
        part();
        style::Look l;
        l.line = 0;
        l.highlight = 0.5;
        style::paint(cr, kWhip, l);
        jam::coat(p, part, 0, 74, 66, cx, f, 700 + n);
        part();
        style::stroke(cr, 2.4);
    }
    return c;
}

} // namespace

RESGEN_FAMILY("deco_smoothie_jams") {
    for (int n = 1; n <= 8; ++n) {
        const jam::Flavour f = jam::smoothie(n);
        out.png(numbered("zl_jl_jl_", n), jammedCream(n));
        out.png(numbered("sl_jl_jl_", n), renderFit([=](const Pen& p) { jam::jar(p, f); }, 58, 60));
    }
}
