#pragma once
// Cups, saucers and clear glasses of the coffee scenes. A cup is drawn as a
// back (body and the dark inside of its rim) and a front (the body below the
// rim's near edge, handle, saucer) so a coffee picture can sit between them.

#include "making_palette.h"

namespace resgen::mk {

struct CupGeom {
    double cx, rimY, rimRx, rimRy; // the rim ellipse
    double bottomY, bottomHalf;    // foot of the bowl
    double saucerY, saucerRx;      // saucer centre line, 0 = none
};

inline void cupBodyPath(cairo_t* cr, const CupGeom& g, bool frontOnly) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, g.cx - g.rimRx, g.rimY);
    cairo_save(cr);
    cairo_translate(cr, g.cx, g.rimY);
    cairo_scale(cr, g.rimRx, g.rimRy);
    if (frontOnly) cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    else cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_curve_to(cr, g.cx + g.rimRx, g.rimY + (g.bottomY - g.rimY) * 0.6, g.cx + g.bottomHalf + 8, g.bottomY,
                   g.cx + g.bottomHalf, g.bottomY);
    cairo_line_to(cr, g.cx - g.bottomHalf, g.bottomY);
    cairo_curve_to(cr, g.cx - g.bottomHalf - 8, g.bottomY, g.cx - g.rimRx, g.rimY + (g.bottomY - g.rimY) * 0.6,
                   g.cx - g.rimRx, g.rimY);
    cairo_close_path(cr);
}

inline void saucer(cairo_t* cr, const CupGeom& g, Rgb c) {
    if (g.saucerY <= 0) return;
    ellipse(cr, g.cx, g.saucerY, g.saucerRx, 9);
    paint(cr, c, 2.4, 1.0, 0.2);
    ellipse(cr, g.cx, g.saucerY - 2, g.saucerRx * 0.55, 4.5);
    flat(cr, darker(c, 0.08));
}

inline void handle(cairo_t* cr, const CupGeom& g, Rgb c) {
    double hx = g.cx + g.rimRx - 6, hy = g.rimY + (g.bottomY - g.rimY) * 0.42;
    double r = (g.bottomY - g.rimY) * 0.28;
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx, hy, r, -kPi / 2, kPi / 2);
    line(cr, outlineColour(), r * 0.55 + 4.4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx, hy, r, -kPi / 2, kPi / 2);
    line(cr, c, r * 0.55);
}

// The whole cup (for the back picture): saucer, body, handle, dark inside.
inline void cupBack(cairo_t* cr, const CupGeom& g, Rgb c) {
    saucer(cr, g, c);
    handle(cr, g, c);
    cupBodyPath(cr, g, false);
    paint(cr, c, 2.4, 1.0, 0.3);
    ellipse(cr, g.cx, g.rimY, g.rimRx - 3, g.rimRy - 2.5);
    paint(cr, darker(c, 0.28), 0, 1.0, 0);
}

// The near half of the cup, drawn over the coffee.
inline void cupFront(cairo_t* cr, const CupGeom& g, Rgb c, Rgb band) {
    saucer(cr, g, c);
    handle(cr, g, c);
    cupBodyPath(cr, g, true);
    paint(cr, c, 2.4, 1.0, 0.35);
    cairo_save(cr);
    cupBodyPath(cr, g, true);
    cairo_clip(cr);
    double y = g.rimY + (g.bottomY - g.rimY) * 0.45;
    cairo_rectangle(cr, g.cx - g.rimRx, y, 2 * g.rimRx, 8);
    flat(cr, band);
    style::heart(cr, g.cx, y + 4, 12);
    paint(cr, hex(0xffffff), 1.6, 1.0, 0);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, g.cx, g.rimY);
    cairo_scale(cr, g.rimRx, g.rimRy);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    line(cr, outlineColour(), 2.4);
}

// Coffee surface seen inside the rim, for the picture between back and front.
inline void coffeeSurface(cairo_t* cr, double cx, double y, double rx, double ry, Rgb c, bool foamHeart) {
    // the body below the surface hides behind the cup's front
    cairo_rectangle(cr, cx - rx, y, 2 * rx, ry * 3);
    flat(cr, darker(c, 0.1));
    ellipse(cr, cx, y, rx, ry);
    paint(cr, c, 1.6, 1.0, 0.3);
    if (foamHeart) {
        style::heart(cr, cx, y, ry * 1.4);
        flat(cr, hex(0xfff3de), 0.95);
    } else {
        ellipse(cr, cx - rx * 0.3, y - ry * 0.2, rx * 0.25, ry * 0.25);
        flat(cr, lighter(c, 0.3), 0.6);
    }
}

// A clear glass tumbler with a thick frosted base.
inline void clearGlass(cairo_t* cr, double cx, double top, double bottom, double wt, double wb, double base) {
    tumbler(cr, cx, top, bottom, wt, wb, 10);
    paint(cr, hex(0xe6f6ff), 2.4, 0.35, 0.2);
    tumbler(cr, cx, bottom - base, bottom, wb + (wt - wb) * base / (bottom - top), wb, 10);
    paint(cr, hex(0xf4fbff), 0, 0.9, 0);
    tumbler(cr, cx, top, bottom, wt, wb, 10);
    outline(cr, 2.4);
    ellipse(cr, cx, top, wt / 2, 4);
    line(cr, outlineColour(), 2, 0.8);
    glint(cr, cx - wt * 0.32, top + 14, bottom - base - 10, 5, 0.6);
}

} // namespace resgen::mk
