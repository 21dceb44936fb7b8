#pragma once
// Liquids that rise inside a glass: a rectangle of the glass's canvas size,
// translucent enough for the ice under it to show, with a lighter surface.

#include "making_palette.h"

namespace resgen::mk {

// Fills [0, w] × [top, h] with a liquid whose surface line is at `top`.
inline void liquidBody(cairo_t* cr, double w, double h, double top, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, h);
    Rgb hi = lighter(c, 0.18), lo = darker(c, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, alpha);
    cairo_rectangle(cr, 0, top, w, h - top);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // surface band and a shine on the left
    cairo_rectangle(cr, 0, top, w, 5);
    setColour(cr, lighter(c, 0.45), std::min(1.0, alpha + 0.05));
    cairo_fill(cr);
    cairo_move_to(cr, 0, top + 0.5);
    cairo_line_to(cr, w, top + 0.5);
    line(cr, darker(c, 0.3), 1.2, 0.7);
    cairo_rectangle(cr, w * 0.3, top + 10, w * 0.06, h - top - 20);
    setColour(cr, {1, 1, 1}, 0.14);
    cairo_fill(cr);
}

// A falling stream: a soft ribbon from (x, y0) to (x, y1), wobbling by `wob`.
inline void streamRibbon(cairo_t* cr, double x, double y0, double y1, double w, double wob, Rgb c,
                         double alpha = 0.95) {
    double m = (y0 + y1) / 2;
    cairo_move_to(cr, x - w / 2, y0);
    cairo_curve_to(cr, x - w / 2 + wob, m, x - w / 2 - wob, m, x - w / 2 + wob * 0.3, y1);
    cairo_line_to(cr, x + w / 2 + wob * 0.3, y1);
    cairo_curve_to(cr, x + w / 2 - wob, m, x + w / 2 + wob, m, x + w / 2, y0);
    cairo_close_path(cr);
    paint(cr, c, 1.8, alpha, 0.0);
    cairo_move_to(cr, x - w * 0.15, y0 + 4);
    cairo_line_to(cr, x - w * 0.15 + wob * 0.2, y1 - 4);
    line(cr, lighter(c, 0.55), std::max(1.0, w * 0.18), 0.6);
}

} // namespace resgen::mk
