/*
 * Cairo drawing helpers: colour mixing, shapes, and ways to fill, outline and letter them. The
 * shape functions only add a closed subpath to the current path, so several can be combined before
 * paint, paintMerged, paintFlat or stroke uses the path up. shine, streak, groundShadow and label
 * build and draw a path of their own and should start with no path pending, since cairo_save does
 * not set the current path aside.
 */
#include "core/Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen::style {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Shared by labelWidth and label, so that measured and drawn text use the same face.
constexpr const char* kLabelFont = "Comic Neue";

} // namespace

// Positive k mixes towards white, negative k towards a darker version of c, and values beyond 1
// either way are cut off. The dark side moves 1.6 times as fast: k = -0.25 mixes in 40%, and from
// -0.625 on the dark colour is reached in full.
Rgb shade(Rgb c, double k) {
    if (k >= 0) return mix(c, pal::white, std::min(k, 1.0));
    const double t = std::min(-k, 1.0);
    // Darken towards a warm brown rather than grey, so shadows stay friendly.
    const Rgb dark{c.r * 0.55 + 0.10, c.g * 0.45 + 0.04, c.b * 0.45 + 0.03};
    return mix(c, dark, t * 1.6 > 1 ? 1 : t * 1.6);
}

// t = 0 gives a and t = 1 gives b. t is not limited here, so values outside that range overshoot
// the two colours.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Larger radii would make the corner arcs overlap. A 40 x 10 box asked for r = 8 gets 5 and
    // becomes a pill.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new subpath, cairo_arc would draw a line from the end of an earlier shape to the
    // start of this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle drawn through a stretched matrix. The path keeps its shape when the matrix is
    // restored, and a later stroke then has an even width. rx and ry must not be zero, because
    // cairo rejects a matrix that cannot be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg, double round) {
    const int n = points * 2;
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        // The quarter turn back puts the first outer corner at the top when rotationDeg is 0. Five
        // points make ten corners, 36 degrees apart, with outer ones at even indexes. points must
        // be at least 1.
        const double a = -kPi / 2 + rotationDeg * kPi / 180 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        xs[i] = cx + r * std::cos(a);
        ys[i] = cy + r * std::sin(a);
    }
    // Each corner is replaced by a quadratic-like curve between points part
    // way along its two edges.
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    // At most half an edge is used up from each end, so neighbouring curves can meet in the middle
    // but not cross. At 0 the corners stay sharp.
    const double t = std::clamp(round, 0.0, 1.0) * 0.5;
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        const int p = (i + n - 1) % n, q = (i + 1) % n;
        const double ax = lerp(xs[i], xs[p], t), ay = lerp(ys[i], ys[p], t);
        const double bx = lerp(xs[i], xs[q], t), by = lerp(ys[i], ys[q], t);
        if (i == 0) cairo_move_to(cr, ax, ay);
        else cairo_line_to(cr, ax, ay);
        // 0.66 is close to the two thirds that express a quadratic curve, with the corner as its
        // control point, as a cubic one.
        cairo_curve_to(cr, lerp(ax, xs[i], 0.66), lerp(ay, ys[i], 0.66), lerp(bx, xs[i], 0.66), lerp(by, ys[i], 0.66),
                       bx, by);
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left side to the notch and back down the right. The two halves
// mirror each other, so a changed factor on one side needs the same change on the other.
void heart(cairo_t* cr, double cx, double cy, double width) {
    const double s = width / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.0, cy + s * 0.15, cx - s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.8, cx - s * 0.45, cy - s * 1.0, cx, cy - s * 0.55);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 1.0, cx + s * 1.0, cy - s * 0.8, cx + s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// The radius swings between r * (1 - wobble) and r * (1 + wobble), lobes times per turn. Because
// lobes is a whole number, the last step meets the first. Eight lobes leave 12 straight pieces for
// each, and many more would look angular.
void blob(cairo_t* cr, double cx, double cy, double r, double wobble, int lobes, double phase) {
    const int steps = 96;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * kPi * i / steps;
        const double rr = r * (1 + wobble * std::cos(lobes * a + phase));
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// cx, cy is the centre of the round part, not of the whole shape: the tip lies 2.1 r above it and
// the bottom r below. The curves meet the arc with vertical tangents, so the joins are smooth.
void drop(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r * 2.1);
    cairo_curve_to(cr, cx + r * 0.35, cy - r * 1.3, cx + r, cy - r * 0.8, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.8, cx - r * 0.35, cy - r * 1.3, cx, cy - r * 2.1);
    cairo_close_path(cr);
}

void paint(cairo_t* cr, Rgb fill, const Look& look) {
    // The clip further down uses up the path, and cairo_restore does not bring it back, so a copy
    // is kept for the outline.
    cairo_path_t* path = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;

    // Runs over the shape's own height, lighter at the top, the plain fill colour halfway and
    // darker at the bottom.
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = shade(fill, look.shading), bottom = shade(fill, -look.shading);
    cairo_pattern_add_color_stop_rgba(grad, 0, top.r, top.g, top.b, look.alpha);
    cairo_pattern_add_color_stop_rgba(grad, 0.5, fill.r, fill.g, fill.b, look.alpha);
    cairo_pattern_add_color_stop_rgba(grad, 1, bottom.r, bottom.g, bottom.b, look.alpha);
    cairo_set_source(cr, grad);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(grad);

    if (look.highlight > 0 && w > 0 && h > 0) {
        cairo_save(cr);
        cairo_clip(cr);
        // On a 100 x 50 shape the spot sits 32 across and 12 down from the corner, with radius 21.
        // The clip keeps it inside the shape.
        const double hx = x0 + w * 0.32, hy = y0 + h * 0.24, hr = std::min(w, h) * 0.42;
        cairo_pattern_t* spot = cairo_pattern_create_radial(hx, hy, 0, hx, hy, hr);
        cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, look.highlight);
        cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
        cairo_set_source(cr, spot);
        cairo_paint(cr);
        cairo_pattern_destroy(spot);
        cairo_restore(cr);
    }

    // With no highlight drawn, the path is still there after cairo_fill_preserve; clearing it
    // keeps the copy from being added a second time.
    cairo_new_path(cr);
    if (look.line > 0) {
        cairo_append_path(cr, path);
        stroke(cr, look.line);
    }
    cairo_path_destroy(path);
}

// Outlines overlapping shapes in one path as a single silhouette. The stroke goes first at double
// width, and the fill then covers its inner half and the lines where the shapes cross, leaving
// look.line visible outside. That needs look.alpha at 1, as a translucent fill would let the
// covered strokes show.
void paintMerged(cairo_t* cr, Rgb fill, const Look& look) {
    if (look.line > 0) {
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 2 * look.line);
        setColor(cr, pal::outline);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }
    Look inner = look;
    // The outline is already there; paint would otherwise stroke again on top of the fill.
    inner.line = 0;
    paint(cr, fill, inner);
}

// Uses the path up with or without a line, so the next shape starts from an empty path.
void paintFlat(cairo_t* cr, Rgb fill, double line) {
    setColor(cr, fill);
    if (line > 0) {
        cairo_fill_preserve(cr);
        stroke(cr, line);
    } else {
        cairo_fill(cr);
    }
}

// The line is centred on the path, half of it on either side. Colour and line settings are
// restored afterwards, but the path is gone.
void stroke(cairo_t* cr, double line, Rgb color) {
    cairo_save(cr);
    setColor(cr, color, 0.95);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    // Alpha falls slowly as far as 60% of the radius and then quickly to zero, which gives a
    // bright core without a hard rim.
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void streak(cairo_t* cr, double x, double y0, double y1, double width, double alpha) {
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y0);
    // Both inner control points lie 0.4 widths to the left, so the line bows by 0.3 widths at its
    // middle. The round caps reach half a width beyond y0 and y1.
    cairo_curve_to(cr, x - width * 0.4, y0 + (y1 - y0) * 0.35, x - width * 0.4, y0 + (y1 - y0) * 0.65, x, y1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, pal::outline.r, pal::outline.g, pal::outline.b, alpha);
    // Fades to the same colour at zero alpha, evenly from the centre, so the rim of the ellipse
    // does not show.
    cairo_pattern_add_color_stop_rgba(p, 1, pal::outline.r, pal::outline.g, pal::outline.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Returns the advance, which includes the space around the glyphs, rather than the ink width that
// label centres by. Size and weight must match those in label for the result to fit the drawn
// text.
double labelWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_save(cr);
    cairo_select_font_face(cr, kLabelFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    return ext.x_advance;
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill, double line,
           Rgb outlineColor) {
    cairo_save(cr);
    cairo_select_font_face(cr, kLabelFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres the ink box in both directions, so texts with and without descenders get different
    // baselines for the same cy.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_path_t* path = cairo_copy_path(cr);
    // The outline is stroked at double width before the fill, which covers the inner half and
    // keeps the letters at full weight. cairo_stroke empties the path, so the copy is put back for
    // the fill.
    if (line > 0) {
        setColor(cr, outlineColor);
        cairo_set_line_width(cr, line * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_append_path(cr, path);
    }
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = shade(fill, 0.35), bottom = shade(fill, -0.12);
    cairo_pattern_add_color_stop_rgb(grad, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(grad, 0.55, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

} // namespace resgen::style
