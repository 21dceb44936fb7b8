/*
 * Splits drawing into two steps on a cairo context: shape helpers append a closed sub-path, and
 * painting helpers then colour whatever path is current. Shapes do not clear an earlier path, so
 * several can be gathered before one paint call. The plain fills and strokes here end in
 * cairo_fill or cairo_stroke, which empty the path, so a shape that needs both must be built
 * twice. Colours are Rgb values from 0 to 1, and scattered details draw from a seeded generator so
 * that repeated runs match.
 */
#pragma once
// Drawing helpers shared by the choice, ice-cream and making families.
// Everything is in design points, y down, on a resgen::Canvas.

#include "core/Style.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace resgen::mk {

constexpr double kPi = 3.14159265358979323846;

// Takes 0xRRGGBB and ignores the top eight bits; 0xff8fb0 becomes 1.0, 143/255 and 176/255.
inline Rgb hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside that range can leave the
// valid colour range.
inline Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// The warm dark brown every outline uses.
inline Rgb outlineColour() { return pal::outline; }
constexpr double kLine = 2.2;

inline void setColour(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// ---- paths ---------------------------------------------------------------

inline void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so opposite corners cannot overlap: a 10 by 30
    // box with r = 8 gets 5. The straight sides come from cairo joining each arc to the next.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

inline void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path keeps its stretched shape after the restore, while a later stroke keeps an even
    // width. Both radii must be nonzero, since cairo rejects a zero scale.
    cairo_restore(cr);
}

inline void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

// A cup or glass body: top width wt, bottom width wb, rounded bottom corners.
inline void tumbler(cairo_t* cr, double cx, double top, double bottom, double wt, double wb, double rb) {
    double xl = cx - wt / 2, xr = cx + wt / 2, bl = cx - wb / 2, br = cx + wb / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, xl, top);
    cairo_line_to(cr, xr, top);
    cairo_line_to(cr, br, bottom - rb);
    // Both control points sit on the corner itself. With cx 60, bottom 150, wb 70 and rb 8, the
    // right wall ends at (95, 142) and the curve lands at (87, 150).
    cairo_curve_to(cr, br, bottom, br, bottom, br - rb, bottom);
    cairo_line_to(cr, bl + rb, bottom);
    cairo_curve_to(cr, bl, bottom, bl, bottom, bl, bottom - rb);
    cairo_close_path(cr);
}

// Five- or n-pointed rounded star.
inline void star(cairo_t* cr, double cx, double cy, double ro, double ri, int n = 5, double rot = -kPi / 2) {
    cairo_new_sub_path(cr);
    // Outer and inner points alternate every kPi / n, which is 36 degrees for five points; the
    // default rotation puts the first outer point straight up.
    for (int i = 0; i < 2 * n; ++i) {
        double a = rot + i * kPi / n;
        double r = (i % 2) ? ri : ro;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

inline void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// ---- painting ------------------------------------------------------------

// House look (core style): top-light gradient, soft highlight, warm outline.
inline void paint(cairo_t* cr, Rgb fill, double line = kLine, double alpha = 1.0, double highlight = 0.45) {
    style::Look look;
    look.line = line;
    look.alpha = alpha;
    look.highlight = highlight;
    style::paint(cr, fill, look);
}

inline void flat(cairo_t* cr, Rgb fill, double alpha = 1.0) {
    setColour(cr, fill, alpha);
    cairo_fill(cr);
}

inline void outline(cairo_t* cr, double line = kLine, double alpha = 0.95) {
    setColour(cr, outlineColour(), alpha);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A stroke in a given colour (stripes, seams, details).
inline void line(cairo_t* cr, Rgb c, double w, double alpha = 1.0) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A soft white shine, the gentle highlight of the house style.
inline void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    // The arc joins any path still open, so shine must be called with an empty path.
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A long glint along a glass wall.
inline void glint(cairo_t* cr, double x, double y0, double y1, double w, double alpha = 0.5) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    setColour(cr, {1, 1, 1}, alpha);
    cairo_set_line_width(cr, w);
    // Round caps carry the glint half of w beyond both y0 and y1.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Deterministic pseudo-random numbers for scattered details.
struct Rand {
    uint32_t s;
    // The added constant keeps seed 0 from giving a zero state, which the shifts in next() could
    // never leave.
    explicit Rand(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Keeps 24 bits and divides by 2 to the 24th, so the result can be 0 but never reaches 1.
        return (s & 0xffffff) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};

inline std::string num(const char* prefix, int n, const char* suffix = ".png") {
    return std::string(prefix) + std::to_string(n) + suffix;
}

} // namespace resgen::mk
