/*
 * Paints the parts of a room straight onto the caller's cairo context, in background coordinates
 * 320 points wide. Nothing is kept between calls, so the order of calls decides depth: wall fill
 * first, then its pattern, then the furniture in front. The wall helpers share an optional y0 to
 * y1 span that defaults to the full height, which lets a wall stop at a counter or change style
 * part way down. Shapes are added to the context's current path, so that path should be empty
 * before a call.
 */
#pragma once
// Walls, counters and small room details for the choice and making
// backgrounds. Backgrounds are 320 × 480 points; `top` values are canvas y
// (down), so a counter whose surface is at design height h has top 480 - h.

#include "making_palette.h"

namespace resgen::mk {

constexpr double kBgW = 320, kBgH = 480;

inline void wallGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0 = 0, double y1 = kBgH) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, y0, kBgW, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

inline void wallStripes(cairo_t* cr, Rgb c, double width, double gap, double alpha, double y0 = 0, double y1 = kBgH) {
    // The first stripe is centred on the left edge, so only half of it shows: width 20 and gap 20
    // start stripes at -10, 30, 70. The sum of width and gap must be positive or the loop never
    // ends.
    for (double x = -width / 2; x < kBgW; x += width + gap) {
        cairo_rectangle(cr, x, y0, width, y1 - y0);
        setColour(cr, c, alpha);
        cairo_fill(cr);
    }
}

inline void wallDots(cairo_t* cr, Rgb c, double step, double r, double alpha, double y0 = 0, double y1 = kBgH) {
    int row = 0;
    for (double y = y0 + step / 2; y < y1; y += step, ++row)
        for (double x = (row % 2) ? step / 2 : 0; x < kBgW + r; x += step) {
            circle(cr, x, y, r);
            setColour(cr, c, alpha);
            cairo_fill(cr);
        }
}

inline void wallTiles(cairo_t* cr, Rgb grout, double size, double alpha, double y0 = 0, double y1 = kBgH) {
    for (double x = 0; x <= kBgW; x += size) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
    }
    // Rows are counted upwards from y1, so whole tiles sit at the bottom and a cut row falls at
    // the top: size 50 over 0 to 480 gives lines at 480, 430 and so on up to 30.
    for (double y = y1; y >= y0; y -= size) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kBgW, y);
    }
    line(cr, grout, 1.2, alpha);
}

// A counter whose top surface starts at canvas y `top`, with a lighter top
// band of `band` points and a front face to the bottom of the picture.
inline void counter(cairo_t* cr, double top, double band, Rgb face, Rgb surface) {
    // The extra 4 points at the left, right and bottom push the outline off the picture, leaving
    // only its horizontal edges in view.
    cairo_rectangle(cr, -4, top + band, kBgW + 8, kBgH - top - band + 4);
    paint(cr, face, 2.4, 1.0, 0.0);
    cairo_rectangle(cr, -4, top, kBgW + 8, band);
    paint(cr, surface, 2.4, 1.0, 0.0);
    cairo_move_to(cr, 0, top + band + 4);
    cairo_line_to(cr, kBgW, top + band + 4);
    line(cr, darker(face, 0.15), 2, 0.5);
}

// Wood grain lines on a counter front.
inline void woodGrain(cairo_t* cr, double y0, double y1, Rgb c, uint32_t seed) {
    Rand r(seed);
    for (double y = y0 + 8; y < y1; y += 11) {
        // Each row starts up to 40 points off the left edge so that the grain lines do not begin
        // in a column.
        double x = r.range(-40, 0);
        while (x < kBgW) {
            double len = r.range(40, 110);
            cairo_move_to(cr, x, y + r.range(-2, 2));
            cairo_curve_to(cr, x + len * 0.3, y - 2, x + len * 0.7, y + 2, x + len, y + r.range(-2, 2));
            line(cr, c, 1.2, 0.35);
            x += len + r.range(12, 30);
        }
    }
}

// A window with a sky, a cloud and a sill.
inline void window(cairo_t* cr, double x, double y, double w, double h, Rgb frame) {
    rrect(cr, x - 6, y - 6, w + 12, h + 12, 10);
    paint(cr, frame, 2.4, 1.0, 0.2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.82, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.95, 1.0);
    rrect(cr, x, y, w, h, 6);
    cairo_set_source(cr, g);
    // The path is preserved because outline() strokes the same pane shape next.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    outline(cr, 2);
    cairo_save(cr);
    rrect(cr, x, y, w, h, 6);
    // The cloud's positions follow the width but its radii follow the height, so in a window
    // taller than 2.5 times its width it would cross the left edge without this clip.
    cairo_clip(cr);
    circle(cr, x + w * 0.3, y + h * 0.35, h * 0.12);
    circle(cr, x + w * 0.42, y + h * 0.3, h * 0.16);
    circle(cr, x + w * 0.55, y + h * 0.36, h * 0.11);
    flat(cr, {1, 1, 1}, 0.9);
    cairo_restore(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    // The bars are stroked 5 wide here and 3 wide in the frame colour below, leaving one dark
    // point on each side.
    line(cr, outlineColour(), 5);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    line(cr, frame, 3);
}

// A striped awning hanging from canvas y `y` with scalloped edge.
inline void awning(cairo_t* cr, double y, double h, Rgb a, Rgb b, int stripes) {
    double w = kBgW / stripes;
    for (int i = 0; i < stripes; ++i) {
        double x = i * w;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x + w, y + h);
        // With y pointing down, the arc from 0 to pi hangs below the stripe and runs back to its
        // left side. With 8 stripes each is 40 wide, so the edge reaches 20 points below y + h.
        cairo_arc(cr, x + w / 2, y + h, w / 2, 0, kPi);
        cairo_close_path(cr);
        paint(cr, (i % 2) ? b : a, 2.2, 1.0, 0.1);
    }
}

inline void shelf(cairo_t* cr, double x, double y, double w, Rgb c) {
    rrect(cr, x, y, w, 9, 3);
    paint(cr, c, 2.2, 1.0, 0.2);
    cairo_rectangle(cr, x + 12, y + 9, 8, 12);
    // Subtracting 20 leaves the same 12-point inset as on the left; the brackets stay apart only
    // if w exceeds 40.
    cairo_rectangle(cr, x + w - 20, y + 9, 8, 12);
    paint(cr, darker(c, 0.12), 2.0, 1.0, 0);
}

inline void snowflake(cairo_t* cr, double cx, double cy, double r, double alpha) {
    for (int i = 0; i < 3; ++i) {
        double a = i * kPi / 3;
        cairo_move_to(cr, cx - r * std::cos(a), cy - r * std::sin(a));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    // Stroking all three lines as one path keeps the crossing no more opaque than the arms.
    line(cr, {1, 1, 1}, r * 0.22, alpha);
}

} // namespace resgen::mk
