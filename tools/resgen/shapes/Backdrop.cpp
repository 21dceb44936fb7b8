/*
 * Paints the pieces of a 320 by 480 scene straight onto the caller's cairo context: gradient wall,
 * repeated patterns, counter, window, clouds, garland and rays. A scene is built by calling them
 * from back to front, since each one paints over what is already there. The functions keep no
 * state between calls; the size constants and the context's current transform and clip are what
 * they share. Most build a path, set a colour and fill, and window() calls cloud() for its sky.
 */
#include "shapes/Backdrop.h"

#include <cmath>

namespace resgen::backdrop {

using namespace resgen::style;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void wall(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // Cairo keeps its own reference to a pattern set as source, so the local one can be dropped
    // here.
    cairo_pattern_destroy(p);
}

void stripes(cairo_t* cr, Rgb color, double alpha, double width, double y1) {
    // Gaps are as wide as the stripes: width 20 covers 0 to 20, 40 to 60 and so on. The width must
    // be above zero for the loop to advance.
    for (double x = 0; x < kW; x += 2 * width) cairo_rectangle(cr, x, 0, width, y1);
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

void polka(cairo_t* cr, Rgb color, double alpha, double spacing, double radius, double y1) {
    int row = 0;
    // Odd rows shift by half a step and rows lie 0.87 of a step apart, so diagonal neighbours are
    // about as far apart as horizontal ones: sqrt(0.5² + 0.87²) is roughly 1.
    for (double y = spacing / 2; y < y1; y += spacing * 0.87, ++row)
        for (double x = (row % 2) * spacing / 2; x < kW + spacing; x += spacing) circle(cr, x, y, radius);
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

void counter(cairo_t* cr, double y, Rgb top, Rgb front) {
    // Glasses stand as low as 6 points above the screen bottom, so the top
    // surface runs almost to the bottom and only a thin front lip shows.
    const double edge = kH - 7;
    cairo_rectangle(cr, -5, y, kW + 10, edge - y);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, edge);
    const Rgb a = shade(top, -0.08), b = shade(top, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke(cr, 2.2);
    // The lip starts at 473 and is 17 high, ending at 490. Its lower corners and bottom outline
    // therefore fall below the screen, as its ends do 5 points past each side.
    roundedRect(cr, -5, edge, kW + 10, kH - edge + 10, 6);
    paint(cr, front, {2.2, 0.15, 0});
    // Soft grain lines on the top.
    for (double gy = y + 18; gy < edge - 6; gy += 22) {
        cairo_move_to(cr, 0, gy);
        cairo_curve_to(cr, 100, gy + 4, 220, gy - 4, kW, gy + 2);
    }
    setColor(cr, pal::outline, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A soft shine along the front of the top edge.
    cairo_move_to(cr, 0, y + 3.5);
    cairo_line_to(cr, kW, y + 3.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
    // The cloud is drawn opaque in a group and laid down once with alpha, so its overlapping lobes
    // show no darker or denser seams.
    cairo_push_group(cr);
    circle(cr, cx - s * 0.9, cy + s * 0.15, s * 0.55);
    circle(cr, cx, cy - s * 0.2, s * 0.8);
    circle(cr, cx + s * 0.9, cy + s * 0.1, s * 0.6);
    roundedRect(cr, cx - s * 1.4, cy, s * 2.9, s * 0.7, s * 0.35);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x - 6, y - 6, w + 12, h + 12, 14);
    paint(cr, pal::cream, {2.2, 0.1, 0});
    roundedRect(cr, x, y, w, h, 10);
    cairo_save(cr);
    // The clip holds the clouds inside the pane. Their size follows the width alone, so a wide,
    // low window could otherwise let them spill over the frame.
    cairo_clip_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.80, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.82, 0.94, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cloud(cr, x + w * 0.3, y + h * 0.35, w * 0.12);
    cloud(cr, x + w * 0.75, y + h * 0.6, w * 0.09);
    cairo_restore(cr);
    // The fill above used up the pane's path, so it is built again for the outline.
    roundedRect(cr, x, y, w, h, 10);
    stroke(cr, 2);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    setColor(cr, pal::cream);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    stroke(cr, 1.2);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha) {
    cairo_new_path(cr);
    star(cr, cx, cy, r, r * 0.28, 4, 0, 0.2);
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags) {
    static const Rgb colors[] = {pal::cherry, pal::lemon, pal::sky, pal::mint, pal::orange, pal::grape};
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        // The added parabola is zero at both ends and exactly `sag` at t = 0.5.
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        double x, y;
        at(i / 40.0, x, y);
        cairo_line_to(cr, x, y);
    }
    stroke(cr, 1.6);
    for (int i = 0; i < flags; ++i) {
        double xa, ya, xb, yb;
        // A flag takes the middle 70% of its slot. With 5 flags the first runs from t = 0.03 to
        // 0.17.
        at((i + 0.15) / flags, xa, ya);
        at((i + 0.85) / flags, xb, yb);
        cairo_new_path(cr);
        cairo_move_to(cr, xa, ya);
        cairo_line_to(cr, xb, yb);
        // The tip's drop is 1.1 times the flag's width, so it hangs down only when x0 is left of
        // x1.
        cairo_line_to(cr, (xa + xb) / 2, (ya + yb) / 2 + (xb - xa) * 1.1);
        cairo_close_path(cr);
        paint(cr, colors[i % 6], {1.6, 0.12, 0.3});
    }
}

void rays(cairo_t* cr, double cx, double cy, Rgb color, double alpha, int count) {
    for (int i = 0; i < count; ++i) {
        // Each ray fills half of its step: a count of 12 gives 15 degree rays with 15 degree gaps.
        // The radius of 800 exceeds the screen's diagonal of about 577, which keeps the curved
        // ends out of view for a centre on the screen.
        const double a0 = i * 2 * kPi / count, a1 = a0 + kPi / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 800, a0, a1);
        cairo_close_path(cr);
    }
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

} // namespace resgen::backdrop
