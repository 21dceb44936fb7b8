/*
 * Draws six small dessert and drink pictures with cairo, working from back to front, so the order
 * of the calls decides which shape hides which. Each public function sets u = s / 100 and places
 * its shapes in those units around (cx, cy). Outline widths and a few margins are not multiplied
 * by u, so they keep their size when s changes. The juice and cola glasses combine strawLine with
 * glassBody, while the smoothie cup takes only the straw. Clips sit between cairo_save and
 * cairo_restore so they end with the detail they trim.
 */
#include "shapes/Treats.h"

#include "core/Style.h"

#include <cmath>
#include <tuple>

namespace resgen::treats {

using namespace resgen::style;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Strokes one path three times: a wide outline, the colour, then white dashes. The outline is 4
// wider than the straw, which leaves a border of 2 on each side. With w = 6 the strokes are 10 and
// 6 wide, and the dashes are 4.2 on, 4.2 off. The preserving strokes keep the path for the next
// pass, and the restore drops the dash pattern and caps.
void strawLine(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, w + 4);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    const double dash[] = {w * 0.7, w * 0.7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, pal::white);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Tapered glass body from y0 to y1 with a liquid filling `level` of it.
void glassBody(cairo_t* cr, double cx, double y0, double y1, double halfTop, double halfBottom, Rgb drink,
               double level) {
    // Kept as a lambda because the same outline is needed three times, and cairo_clip consumes the
    // current path.
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - halfTop, y0);
        cairo_line_to(cr, cx + halfTop, y0);
        cairo_line_to(cr, cx + halfBottom, y1 - 4);
        cairo_curve_to(cr, cx + halfBottom, y1, cx + halfBottom - 4, y1, cx + halfBottom - 6, y1);
        cairo_line_to(cr, cx - halfBottom + 6, y1);
        cairo_curve_to(cr, cx - halfBottom + 4, y1, cx - halfBottom, y1, cx - halfBottom, y1 - 4);
        cairo_close_path(cr);
    };
    body();
    paint(cr, pal::glass, {2.2, 0.1, 0.0, 0.75});
    cairo_save(cr);
    body();
    cairo_clip(cr);
    // y points down, so the surface is measured up from the base. The juice glass at s = 100 is 75
    // tall with level 0.8, so 60 is filled and the surface lies 15 above cy.
    const double ly = y1 - (y1 - y0) * level;
    // Deliberately 5 too large at the sides and below: the clip trims it to the tapered walls, so
    // no gap shows at the corners.
    cairo_rectangle(cr, cx - halfTop - 5, ly, 2 * halfTop + 10, y1 - ly + 5);
    paint(cr, drink, {0, 0.2, 0.35});
    ellipse(cr, cx, ly, halfTop + 2, 3);
    setColor(cr, shade(drink, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // The liquid was clipped to this very edge and can cover the inner half of a line drawn there,
    // so the outline is stroked again on top.
    body();
    stroke(cr, 2.2);
    streak(cr, cx - halfTop * 0.6, y0 + 6, y1 - 8, 3, 0.6);
}
} // namespace

void iceCreamCone(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 100;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 22 * u, cy - 5 * u);
    cairo_line_to(cr, cx + 22 * u, cy - 5 * u);
    cairo_line_to(cr, cx, cy + 48 * u);
    cairo_close_path(cr);
    paint(cr, pal::caramel, {2.2, 0.15, 0.3});
    cairo_save(cr);
    cairo_move_to(cr, cx - 22 * u, cy - 5 * u);
    cairo_line_to(cr, cx + 22 * u, cy - 5 * u);
    cairo_line_to(cr, cx, cy + 48 * u);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Each pass adds two crossing diagonals, 24 lines in all, running well past the cone for the
    // clip to cut. They are stroked together afterwards, so the translucent colour does not darken
    // where lines cross.
    for (double d = -60; d < 60; d += 10) {
        cairo_move_to(cr, cx + (d - 30) * u, cy - 10 * u);
        cairo_line_to(cr, cx + (d + 30) * u, cy + 50 * u);
        cairo_move_to(cr, cx + (d + 30) * u, cy - 10 * u);
        cairo_line_to(cr, cx + (d - 30) * u, cy + 50 * u);
    }
    setColor(cr, pal::outline, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    circle(cr, cx, cy - 16 * u, 20 * u);
    paint(cr, pal::pink);
    circle(cr, cx - 2 * u, cy - 38 * u, 16 * u);
    paint(cr, pal::mint);
    blob(cr, cx, cy - 5 * u, 24 * u, 0.07, 7);
    cairo_new_path(cr);
    // Drips along the lower scoop edge.
    for (int i = -2; i <= 2; ++i) {
        // The centres run from 18u left to 18u right in steps of 9u. In C++ -1 % 2 is -1, which
        // still counts as true, so i = -1 and i = 1 both sit 4u lower than the others.
        circle(cr, cx + i * 9 * u, cy - 4 * u + (i % 2 ? 4 : 0) * u, 5 * u);
    }
    setColor(cr, pal::pink);
    cairo_fill(cr);
    circle(cr, cx + 3 * u, cy - 56 * u, 7 * u);
    paint(cr, pal::cherry, {2, 0.15, 0.7});
}

void juiceGlass(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 100;
    // The straw comes first so that the glass and liquid are painted over its lower end, which
    // reaches 25u below the surface.
    strawLine(cr, cx + 6 * u, cy + 10 * u, cx + 22 * u, cy - 48 * u, 6 * u, pal::leaf);
    glassBody(cr, cx, cy - 30 * u, cy + 45 * u, 25 * u, 20 * u, pal::orange, 0.8);
    // Orange slice on the rim.
    cairo_new_path(cr);
    // With y down, the arc from kPi to 2 * kPi passes over the top, giving an upper half disc
    // whose flat side lies on the rim. The inner disc of 11u leaves a 4u rind.
    cairo_arc(cr, cx - 20 * u, cy - 30 * u, 15 * u, kPi, 2 * kPi);
    cairo_close_path(cr);
    paint(cr, pal::orange, {2, 0.1, 0.3});
    cairo_new_path(cr);
    cairo_arc(cr, cx - 20 * u, cy - 30 * u, 11 * u, kPi, 2 * kPi);
    cairo_close_path(cr);
    paintFlat(cr, pal::banana, 1.0);
}

void smoothieCup(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 100;
    strawLine(cr, cx + 4 * u, cy - 10 * u, cx + 18 * u, cy - 55 * u, 7 * u, pal::cherry);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 28 * u, cy - 18 * u);
    cairo_line_to(cr, cx + 28 * u, cy - 18 * u);
    cairo_line_to(cr, cx + 20 * u, cy + 45 * u);
    cairo_line_to(cr, cx - 20 * u, cy + 45 * u);
    cairo_close_path(cr);
    paint(cr, pal::berry, {2.2, 0.2, 0.4});
    // The band is straight while the cup tapers, so it sticks out by about 0.5u at its top edge
    // and 2.6u at its bottom edge.
    roundedRect(cr, cx - 26 * u, cy + 2 * u, 52 * u, 16 * u, 3);
    paintFlat(cr, pal::lemon, 1.5);
    // Stacks the cream from the bottom up, each layer 9u higher and 9u narrower per side: 30u,
    // 21u, then 12u.
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, cx, cy - 20 * u - i * 9 * u, (30 - i * 9) * u, 8 * u);
        paint(cr, pal::cream, {2, 0.1, 0.5});
    }
    circle(cr, cx - 3 * u, cy - 48 * u, 7 * u);
    paint(cr, pal::cherry, {2, 0.15, 0.7});
}

void icePop(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 100;
    roundedRect(cr, cx - 6 * u, cy + 20 * u, 12 * u, 32 * u, 5 * u);
    paint(cr, pal::wood, {2, 0.1, 0.3});
    // Covers the top 8u of the stick, which is why the stick is drawn before it.
    roundedRect(cr, cx - 24 * u, cy - 50 * u, 48 * u, 78 * u, 22 * u);
    paint(cr, pal::cherry);
    cairo_save(cr);
    roundedRect(cr, cx - 24 * u, cy - 50 * u, 48 * u, 78 * u, 22 * u);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - 30 * u, cy - 2 * u, 60 * u, 16 * u);
    setColor(cr, pal::lemon);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 30 * u, cy + 14 * u, 60 * u, 20 * u);
    setColor(cr, pal::mint);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, cx - 24 * u, cy - 50 * u, 48 * u, 78 * u, 22 * u);
    stroke(cr, 2.2);
    streak(cr, cx - 13 * u, cy - 38 * u, cy + 10 * u, 4 * u, 0.6);
}

void coffeeCup(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 100;
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * 12 * u, cy - 22 * u);
        // The control points swing 8u left and then 8u right while both ends share one x, which
        // bends each wisp into an S.
        cairo_curve_to(cr, cx + (i * 12 - 8) * u, cy - 34 * u, cx + (i * 12 + 8) * u, cy - 42 * u, cx + i * 12 * u,
                       cy - 54 * u);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 4 * u);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx + 30 * u, cy + 4 * u, 11 * u, -kPi / 2, kPi / 2);
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 9 * u + 4);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::cream);
    cairo_set_line_width(cr, 9 * u);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 32 * u, cy - 14 * u);
    cairo_line_to(cr, cx + 32 * u, cy - 14 * u);
    cairo_curve_to(cr, cx + 32 * u, cy + 30 * u, cx + 18 * u, cy + 36 * u, cx, cy + 36 * u);
    cairo_curve_to(cr, cx - 18 * u, cy + 36 * u, cx - 32 * u, cy + 30 * u, cx - 32 * u, cy - 14 * u);
    cairo_close_path(cr);
    paint(cr, pal::cream);
    ellipse(cr, cx, cy - 14 * u, 32 * u, 6 * u);
    paint(cr, pal::choc, {2, 0.1, 0.3});
    heart(cr, cx, cy + 10 * u, 18 * u);
    paintFlat(cr, pal::pink, 1.5);
    ellipse(cr, cx, cy + 42 * u, 44 * u, 7 * u);
    paint(cr, pal::sky, {2, 0.1, 0.3});
}

void colaGlass(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 100;
    strawLine(cr, cx - 4 * u, cy + 10 * u, cx - 18 * u, cy - 52 * u, 6 * u, pal::cherry);
    glassBody(cr, cx, cy - 32 * u, cy + 45 * u, 24 * u, 19 * u, pal::cola, 0.78);
    // Offsets and radii are in units of u. The highest bubble tops out 8u above cy, below the
    // liquid surface at about 15u.
    for (auto [x, y, r] : {std::tuple{-8.0, 20.0, 3.0}, std::tuple{6.0, 5.0, 2.5}, std::tuple{-2.0, -6.0, 2.0},
                           std::tuple{10.0, 28.0, 3.0}}) {
        circle(cr, cx + x * u, cy + y * u, r * u);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_fill(cr);
    }
    // Ice cube peeking out.
    roundedRect(cr, cx + 4 * u, cy - 34 * u, 16 * u, 14 * u, 4 * u);
    paint(cr, pal::glass, {1.8, 0.1, 0.6, 0.9});
}

} // namespace resgen::treats
