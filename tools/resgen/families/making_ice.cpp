// Ice-cube scenes: the four cubes, the ice scoop and the eight juices.
#include "core/Registry.h"
#include "making_liquids.h"
#include "shapes/Vessels.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

void cube(cairo_t* cr, double cx, double cy, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    rrect(cr, -s / 2, -s / 2, s, s, s * 0.22);
    paint(cr, iceColour(), 2.0, 0.85, 0.6);
    rrect(cr, -s / 2 + s * 0.18, -s / 2 + s * 0.18, s * 0.64, s * 0.64, s * 0.14);
    line(cr, {1, 1, 1}, 1.6, 0.7);
    cairo_move_to(cr, -s * 0.28, -s * 0.3);
    cairo_line_to(cr, -s * 0.05, -s * 0.3);
    line(cr, {1, 1, 1}, 2.6, 0.9);
    cairo_restore(cr);
}

// Cubes stay small enough that the four of them float inside the narrowest
// glass at the height they bob up to.
Canvas iceCube(int k) {
    static const double size[] = {30, 32, 29, 31};
    static const double turn[] = {0.12, -0.2, 0.3, -0.05};
    double s = size[k - 1], box = s * 1.3;
    Canvas c(box, box);
    cube(c.cr(), box / 2, box / 2, s, turn[k - 1]);
    return c;
}

Canvas scoop() {
    Canvas c(124, 86);
    cairo_t* cr = c.cr();
    // handle
    rrect(cr, 78, 36, 44, 14, 7);
    paint(cr, hex(0x6fc7ff), 2.4, 1.0, 0.4);
    // ice heaped in the scoop
    cube(cr, 26, 30, 24, 0.3);
    cube(cr, 48, 26, 25, -0.2);
    cube(cr, 38, 14, 22, 0.1);
    // the scoop's bowl
    cairo_move_to(cr, 4, 34);
    cairo_line_to(cr, 80, 34);
    cairo_curve_to(cr, 82, 62, 70, 80, 44, 80);
    cairo_curve_to(cr, 18, 80, 6, 64, 4, 34);
    cairo_close_path(cr);
    paint(cr, hex(0xd8e0e8), 2.4, 1.0, 0.6);
    cairo_move_to(cr, 14, 44);
    cairo_curve_to(cr, 18, 60, 28, 68, 40, 70);
    line(cr, {1, 1, 1}, 3, 0.6);
    return c;
}

// Juice: the top 25 points stay clear so that the juicer's first step
// (empty level −56) starts at the glass bottom; full, it stands 44 points
// under the canvas top.
Canvas juice(int fruit) {
    using namespace vessels;
    Canvas c(kGlassW, kGlassH);
    cairo_t* cr = c.cr();
    Rgb col = juiceColour(fruit);
    liquidBody(cr, kGlassW, kGlassH, 25, col, 0.82);
    if (fruit == 1 || fruit == 6) {
        Rand r(fruit);
        for (int i = 0; i < 40; ++i) {
            ellipse(cr, r.range(0, kGlassW), r.range(34, kGlassH), 2.2, 1.2);
            flat(cr, lighter(col, 0.4), 0.6);
        }
    }
    return c;
}

} // namespace

RESGEN_FAMILY("making_ice") {
    for (int k = 1; k <= 4; ++k) out.png(num("too_bkt_", k), iceCube(k));
    out.png("slx_bk.png", scoop());
    for (int f = 1; f <= 8; ++f) out.png(num("yl_yl_", f), juice(f));
}
