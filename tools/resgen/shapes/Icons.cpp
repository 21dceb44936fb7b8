/*
 * Draws small button pictures from simple shapes layered back to front, so later pieces cover the
 * ends and edges of earlier ones. Each function is independent and works in its own unit `u`, a
 * twentieth of the requested size, which scales the geometry while many outline widths stay fixed.
 * Lines such as straws get their border by stroking one path twice, first wide and dark, then
 * narrower in colour.
 */
#include "shapes/Icons.h"

#include <cmath>

namespace resgen::icons {

using namespace resgen::style;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Shared by the main shapes of the icons so that they look like one set; details mostly use
// paintFlat instead.
const Look kIcon{1.8, 0.1, 0.0};
} // namespace

void house(cairo_t* cr, double cx, double cy, double s) {
    // At `s` 40 a unit is 2, so the roof tip lies 18 above the centre and the eaves 20 to each
    // side.
    const double u = s / 20;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - 9 * u);
    cairo_line_to(cr, cx + 10 * u, cy);
    cairo_line_to(cr, cx + 7 * u, cy);
    cairo_line_to(cr, cx + 7 * u, cy + 8 * u);
    cairo_line_to(cr, cx - 7 * u, cy + 8 * u);
    cairo_line_to(cr, cx - 7 * u, cy);
    cairo_line_to(cr, cx - 10 * u, cy);
    cairo_close_path(cr);
    paint(cr, pal::cream, kIcon);
    roundedRect(cr, cx - 2.2 * u, cy + 2 * u, 4.4 * u, 6 * u, 1.5 * u);
    paintFlat(cr, pal::cherry, 1.2);
}

void photo(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 20;
    roundedRect(cr, cx - 10 * u, cy - 7 * u, 20 * u, 15 * u, 2.5 * u);
    paint(cr, pal::cream, kIcon);
    // A little landscape: sun and two hills.
    circle(cr, cx + 4.5 * u, cy - 2.5 * u, 2 * u);
    paintFlat(cr, pal::orange, 1.0);
    cairo_new_path(cr);
    // The hills stop at 8 units to the sides and 6 below, which leaves a border of 2 units inside
    // the frame on those three edges.
    cairo_move_to(cr, cx - 8 * u, cy + 6 * u);
    cairo_curve_to(cr, cx - 5 * u, cy - 2 * u, cx - 1 * u, cy - 1 * u, cx + 2 * u, cy + 3 * u);
    cairo_curve_to(cr, cx + 4 * u, cy + 1 * u, cx + 7 * u, cy + 2 * u, cx + 8 * u, cy + 6 * u);
    cairo_close_path(cr);
    paintFlat(cr, pal::leaf, 1.0);
}

void envelope(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 20;
    roundedRect(cr, cx - 10 * u, cy - 7 * u, 20 * u, 14 * u, 2 * u);
    paint(cr, pal::cream, kIcon);
    cairo_new_path(cr);
    // The flap starts just inside the upper corners and its point ends at 1.5 units below the
    // centre, above the heart.
    cairo_move_to(cr, cx - 9 * u, cy - 5.5 * u);
    cairo_line_to(cr, cx, cy + 1.5 * u);
    cairo_line_to(cr, cx + 9 * u, cy - 5.5 * u);
    stroke(cr, 1.6);
    heart(cr, cx, cy + 3.5 * u, 5 * u);
    paintFlat(cr, pal::cherry, 1.0);
}

void share(cairo_t* cr, double cx, double cy, double s) {
    // Three friends joined by lines: the familiar share sign, drawn round.
    const double u = s / 20;
    const double ax = cx - 6 * u, ay = cy, bx = cx + 6 * u, by = cy - 6 * u, qx = cx + 6 * u, qy = cy + 6 * u;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, ax, ay);
    cairo_line_to(cr, qx, qy);
    cairo_save(cr);
    setColor(cr, pal::outline);
    // The extra 3 does not scale, so the border is 1.5 on each side at any size. At `s` 40 the
    // strokes are 7.4 and 4.4 wide. The path must be preserved here because the second stroke uses
    // it again.
    cairo_set_line_width(cr, 2.2 * u + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::cream);
    cairo_set_line_width(cr, 2.2 * u);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The discs come after the lines to hide their ends and the joint at the left.
    for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}, std::pair{qx, qy}}) {
        circle(cr, x, y, 3.6 * u);
        paint(cr, pal::cream, kIcon);
    }
}

void pencil(cairo_t* cr, double cx, double cy, double s, double angleDeg) {
    const double u = s / 20;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // With y pointing down, positive angles turn clockwise, so the default of -45 points the tip
    // up and to the right.
    cairo_rotate(cr, angleDeg * kPi / 180);
    // Body along +x, tip at +x.
    roundedRect(cr, -10 * u, -3 * u, 14 * u, 6 * u, 1.5 * u);
    paint(cr, pal::lemon, kIcon);
    // Overlaps the rounded left end of the body, so it must be painted after it.
    roundedRect(cr, -11 * u, -3 * u, 3.5 * u, 6 * u, 1.5 * u);
    paint(cr, pal::pink, kIcon);
    cairo_new_path(cr);
    cairo_move_to(cr, 4 * u, -3 * u);
    cairo_line_to(cr, 10.5 * u, 0);
    cairo_line_to(cr, 4 * u, 3 * u);
    cairo_close_path(cr);
    paint(cr, pal::peach, kIcon);
    cairo_new_path(cr);
    // The lead shares the tip of the wooden cone. At 8.3 the cone's half-height is 3 * 2.2 / 6.5,
    // about 1 unit, so the lead's edges line up with the cone's.
    cairo_move_to(cr, 8.3 * u, -1 * u);
    cairo_line_to(cr, 10.5 * u, 0);
    cairo_line_to(cr, 8.3 * u, 1 * u);
    cairo_close_path(cr);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    cairo_restore(cr);
}

void cookieBitten(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 20;
    // Each row is x, y and radius in units from the cookie's centre. The first lies 11.3 away with
    // radius 4.2, so it cuts about 2.4 units into the 9.5 radius.
    const double bites[][3] = {{8.5, -7.5, 4.2}, {10, -2.5, 3.2}, {4, -10, 3.2}};
    auto bitePath = [&] {
        cairo_new_path(cr);
        for (const auto& b : bites) circle(cr, cx + b[0] * u, cy + b[1] * u, b[2] * u);
    };
    // The cookie is built on a separate layer because the clear operator further down would
    // otherwise also punch holes in whatever is already on the canvas.
    cairo_push_group(cr);
    circle(cr, cx, cy, 9.5 * u);
    paint(cr, pal::caramel, kIcon);
    for (auto [x, y] : {std::pair{-4.0, -3.0}, std::pair{2.0, 3.5}, std::pair{-3.0, 4.5}, std::pair{3.5, -2.0}}) {
        ellipse(cr, cx + x * u, cy + y * u, 1.5 * u, 1.2 * u);
        setColor(cr, pal::coffee);
        cairo_fill(cr);
    }
    // Stroke the bite edges on the cookie, then clear the bites: only the
    // half of the stroke that lies on the cookie stays.
    cairo_save(cr);
    // Clipping one point outside the cookie's edge lets the bite lines meet its outline without
    // running on into the empty space around it.
    circle(cr, cx, cy, 9.5 * u + 1);
    cairo_clip(cr);
    bitePath();
    // Half of this width is cleared along with the bite, leaving a line of 1.8.
    stroke(cr, 3.6);
    cairo_restore(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    bitePath();
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_new_path(cr);
}

void cupWithStraw(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 20;
    cairo_new_path(cr);
    // The straw is drawn first and starts 2 units below the cup's top edge, so the cup hides its
    // lower end.
    cairo_move_to(cr, cx + 1 * u, cy - 3 * u);
    cairo_line_to(cr, cx + 4 * u, cy - 11 * u);
    cairo_line_to(cr, cx + 8 * u, cy - 11 * u);
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.2 * u + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::cherry);
    cairo_set_line_width(cr, 2.2 * u);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 7 * u, cy - 5 * u);
    cairo_line_to(cr, cx + 7 * u, cy - 5 * u);
    cairo_line_to(cr, cx + 5 * u, cy + 9 * u);
    cairo_line_to(cr, cx - 5 * u, cy + 9 * u);
    cairo_close_path(cr);
    paint(cr, pal::cream, kIcon);
    cairo_new_path(cr);
    // The drink's top is slightly narrower than the cup, 6.3 against about 6.4 units at this
    // height, so it stays within the sides.
    cairo_move_to(cr, cx - 6.3 * u, cy - 1 * u);
    cairo_line_to(cr, cx + 6.3 * u, cy - 1 * u);
    cairo_line_to(cr, cx + 5 * u, cy + 9 * u);
    cairo_line_to(cr, cx - 5 * u, cy + 9 * u);
    cairo_close_path(cr);
    paintFlat(cr, pal::orange, 1.4);
}

void glassIcon(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 20;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 7 * u, cy - 9 * u);
    cairo_line_to(cr, cx + 7 * u, cy - 9 * u);
    cairo_line_to(cr, cx + 5.5 * u, cy + 9 * u);
    cairo_line_to(cr, cx - 5.5 * u, cy + 9 * u);
    cairo_close_path(cr);
    paint(cr, pal::glass, {1.8, 0.1, 0.5});
    cairo_new_path(cr);
    // The glass narrows from 7 to 5.5 over 18 units, which gives about 6.4 here, so the drink
    // meets the sides.
    cairo_move_to(cr, cx - 6.4 * u, cy - 2 * u);
    cairo_line_to(cr, cx + 6.4 * u, cy - 2 * u);
    cairo_line_to(cr, cx + 5.5 * u, cy + 9 * u);
    cairo_line_to(cr, cx - 5.5 * u, cy + 9 * u);
    cairo_close_path(cr);
    paintFlat(cr, pal::cherry, 1.2);
    // Painted last so the highlight crosses both the empty glass and the drink.
    streak(cr, cx - 4 * u, cy - 7 * u, cy + 6 * u, 1.5 * u, 0.7);
}

void strawIcon(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 20;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4 * u, cy + 10 * u);
    cairo_line_to(cr, cx + 2 * u, cy - 6 * u);
    cairo_curve_to(cr, cx + 3 * u, cy - 9 * u, cx + 6 * u, cy - 10 * u, cx + 9 * u, cy - 9 * u);
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 3.5 * u + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 3.5 * u);
    cairo_stroke_preserve(cr);
    // Dashes and gaps are equally long, so the white stroke beneath shows through as stripes.
    const double dash[] = {2.5 * u, 2.5 * u};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, pal::cherry);
    // Flat ends keep the dashes to their length. Round ones would add 1.75 units at each end and
    // close the gaps of 2.5.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void cupIcon(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 20;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8 * u, cy - 5 * u);
    cairo_line_to(cr, cx + 8 * u, cy - 5 * u);
    cairo_line_to(cr, cx + 6 * u, cy + 9 * u);
    cairo_line_to(cr, cx - 6 * u, cy + 9 * u);
    cairo_close_path(cr);
    paint(cr, pal::pink, kIcon);
    // Dome of smoothie with a cherry.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8 * u, cy - 5 * u);
    // The control points are 7 units above the rim, but the curve rises only three quarters of
    // that, to 10.25 above the centre. The cherry's lower edge is at 8.8, so it sinks into the
    // dome.
    cairo_curve_to(cr, cx - 8 * u, cy - 12 * u, cx + 8 * u, cy - 12 * u, cx + 8 * u, cy - 5 * u);
    cairo_close_path(cr);
    paint(cr, pal::cream, kIcon);
    circle(cr, cx + 1 * u, cy - 11 * u, 2.2 * u);
    paint(cr, pal::cherry, {1.2, 0.1, 0.6});
}

} // namespace resgen::icons
