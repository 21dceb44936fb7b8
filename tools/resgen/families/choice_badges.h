#pragma once
// Round tick badges that mark a chosen item, and the card an item sits on.

#include "making_palette.h"

namespace resgen::mk {

inline void tickBadge(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    circle(cr, cx, cy, r);
    paint(cr, c, 2.6, 1.0, 0.4);
    double s = r / 24;
    cairo_move_to(cr, cx - 12 * s, cy + 1 * s);
    cairo_line_to(cr, cx - 3 * s, cy + 10 * s);
    cairo_line_to(cr, cx + 13 * s, cy - 9 * s);
    line(cr, outlineColour(), 9 * s);
    cairo_move_to(cr, cx - 12 * s, cy + 1 * s);
    cairo_line_to(cr, cx - 3 * s, cy + 10 * s);
    cairo_line_to(cr, cx + 13 * s, cy - 9 * s);
    line(cr, {1, 1, 1}, 5.5 * s);
}

// A choice card; the selected twin glows and is a little warmer.
inline void card(cairo_t* cr, double w, double h, Rgb base, bool selected) {
    if (selected) {
        rrect(cr, 1, 1, w - 2, h - 2, 28);
        flat(cr, hex(0xfff27a), 0.9);
    }
    rrect(cr, 6, 6, w - 12, h - 12, 24);
    paint(cr, selected ? lighter(base, 0.15) : base, 2.6, 1.0, 0.3);
    rrect(cr, 13, 13, w - 26, h - 26, 18);
    line(cr, {1, 1, 1}, 2.2, selected ? 0.95 : 0.6);
}

} // namespace resgen::mk
