#pragma once
// Ice-pop shapes 1..4 (bar, heart, star, rocket) and the geometry of the
// mould assembly: the mould base carries the mould at 47.2 % and the mould
// front (juice) at 48.2 % of its height, the stick at its centre.

#include "making_palette.h"

namespace resgen::mk {

constexpr double kBaseW = 220, kBaseH = 267;    // ice_maker_mxt-mxdp.png
constexpr double kMouldW = 150, kMouldH = 200;  // mould and mould front
constexpr double kMouldCentre = 0.472 * kBaseH; // from the base's bottom
constexpr double kFrontCentre = 0.482 * kBaseH;
constexpr double kStickW = 24, kStickH = 234; // centred on the base
// The ice pop's centre, measured from the base's bottom.
constexpr double kPopCentre = 128.0;

// Adds the outline of pop shape m centred on (cx, cy), about `s` = 1 size.
inline void popPath(cairo_t* cr, int m, double cx, double cy, double s = 1.0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_new_sub_path(cr);
    switch (m) {
    case 2:
        cairo_move_to(cr, 0, 56);
        cairo_curve_to(cr, -30, 30, -60, 8, -60, -22);
        cairo_curve_to(cr, -60, -48, -36, -60, -18, -60);
        cairo_curve_to(cr, -6, -60, 0, -52, 0, -44);
        cairo_curve_to(cr, 0, -52, 6, -60, 18, -60);
        cairo_curve_to(cr, 36, -60, 60, -48, 60, -22);
        cairo_curve_to(cr, 60, 8, 30, 30, 0, 56);
        cairo_close_path(cr);
        break;
    case 3:
        cairo_restore(cr);
        cairo_save(cr);
        style::star(cr, cx, cy, 66 * s, 33 * s, 5, 0, 0.45);
        break;
    case 4:
        cairo_move_to(cr, 0, -76);
        cairo_curve_to(cr, 26, -56, 34, -30, 34, 0);
        cairo_line_to(cr, 34, 30);
        cairo_line_to(cr, 52, 52);
        cairo_curve_to(cr, 54, 62, 50, 66, 42, 66);
        cairo_line_to(cr, -42, 66);
        cairo_curve_to(cr, -50, 66, -54, 62, -52, 52);
        cairo_line_to(cr, -34, 30);
        cairo_line_to(cr, -34, 0);
        cairo_curve_to(cr, -34, -30, -26, -56, 0, -76);
        cairo_close_path(cr);
        break;
    default: rrect(cr, -44, -70, 88, 140, 40); break;
    }
    cairo_restore(cr);
}

// A flavour detail on a pop (stripes, spots) clipped by the caller.
inline void popDetails(cairo_t* cr, int m, double cx, double cy, Rgb c) {
    switch (m) {
    case 1:
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx - 50, cy + i * 34 + 14);
            cairo_curve_to(cr, cx - 20, cy + i * 34, cx + 20, cy + i * 34 + 24, cx + 50, cy + i * 34 + 10);
        }
        line(cr, lighter(c, 0.35), 7, 0.8);
        break;
    case 2:
        style::heart(cr, cx - 20, cy - 28, 22);
        flat(cr, lighter(c, 0.45), 0.8);
        break;
    case 3:
        circle(cr, cx, cy, 14);
        flat(cr, lighter(c, 0.4), 0.8);
        break;
    default:
        circle(cr, cx, cy - 16, 13);
        paint(cr, hex(0xbfe9ff), 2, 1.0, 0.5);
        cairo_rectangle(cr, cx - 34, cy + 24, 68, 8);
        flat(cr, lighter(c, 0.4), 0.8);
        break;
    }
}

} // namespace resgen::mk
