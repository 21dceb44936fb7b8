// Studio panels: the pens menu and stamps menu backgrounds and the top bar.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/Backdrop.h"

namespace {

using namespace resgen;
using namespace resgen::style;

// A wooden easel board with a paper sheet; the menus lay their grids on it.
Canvas menuBoard(double w, double h, Rgb paper) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The dark copy reaches 3 points below the board, which shows as a thick lower edge.
    roundedRect(cr, 3, 5, w - 6, h - 6, 24);
    setColor(cr, shade(pal::wood, -0.45));
    cairo_fill(cr);
    roundedRect(cr, 3, 3, w - 6, h - 7, 24);
    paint(cr, pal::wood, {2.5, 0.12, 0.25});
    // The sheet starts at y 56 and stops 12 short of the bottom, leaving a bare wooden strip on
    // top. At 290 × 400 it is 266 × 332.
    roundedRect(cr, 12, 56, w - 24, h - 68, 16);
    paint(cr, paper, {1.8, 0.05, 0});
    // Pins at the paper's top corners.
    for (double x : {24.0, w - 24}) {
        circle(cr, x, 62, 4.5);
        paint(cr, pal::cherry, {1.2, 0.1, 0.6});
    }
    // The sparkles sit in that strip, 40 apart; a width of 290 gets six, from x 40 to 240.
    for (double x = 40; x < w - 30; x += 40) backdrop::sparkle(cr, x, 30, 3, pal::cream, 0.5);
    return c;
}

Canvas topBar() {
    Canvas c(320, 57);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 57);
    const Rgb a = shade(pal::sky, 0.25), b = shade(pal::sky, -0.1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // The circles are centred on the bottom edge, so only their upper halves show, as a scalloped
    // border. The last one at x 308 is the last that can touch the 320-wide bar.
    for (double x = 0; x < 330; x += 22) {
        circle(cr, x, 57, 8);
        setColor(cr, pal::cream);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    for (double x = -11; x < 340; x += 22) cairo_arc_negative(cr, x + 11, 57, 8, 3.14159, 0);
    setColor(cr, pal::outline, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return c;
}

} // namespace

RESGEN_FAMILY("studio_backgrounds") {
    out.png("DrawResources/ui/draw_uibg3.png", menuBoard(290, 400, pal::cream));
    out.png("DrawResources/ui/draw_uibg2.png", menuBoard(290, 380, pal::milk));
    out.png("DrawResources/ui/draw_xdt.png", topBar());
}
