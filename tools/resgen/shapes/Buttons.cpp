/*
 * Draws candy-style buttons and the cream or coloured icons that go on them, using nothing but the
 * caller's context and the arguments. A button is stacked from the back: a dark lip, a cream rim,
 * then the coloured face. Pressing moves the rim and face down while the lip stays put, so the
 * button keeps its place and size. Icons are separate calls and have to come after the button, or
 * its face would cover them.
 */
#include "shapes/Buttons.h"

#include <cmath>

namespace resgen::shapes {

using namespace resgen::style;

void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, bool pressed) {
    // Only the rim and face take this offset. The lip sits 1.5 lower than the raised rim, so 1.5
    // of it shows normally and 0.5 when pressed.
    const double sink = pressed ? 1.0 : 0.0;
    const Rgb body = pressed ? shade(base, -0.15) : base;
    // Dark lip under the button gives it a chunky, pressable look.
    circle(cr, cx, cy + 1.5, r - 1.2);
    setColor(cr, shade(base, -0.45));
    cairo_fill(cr);
    circle(cr, cx, cy + sink, r - 1.2);
    paint(cr, pal::cream, {kLine, 0.08, 0.0});
    // The face radius is 3.3 smaller than the rim's, which leaves the cream ring: r = 20 gives
    // 18.8 and 15.5.
    circle(cr, cx, cy + sink, r - 4.5);
    paint(cr, body, {1.2, 0.22, pressed ? 0.2 : 0.45});
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base, bool pressed) {
    const double sink = pressed ? 1.0 : 0.0;
    const Rgb body = pressed ? shade(base, -0.15) : base;
    // The corner radius is half the height, making the ends semicircles. The lip lies 1 lower than
    // the raised rim, so a pressed pill covers it exactly.
    roundedRect(cr, x + 1.2, y + 2.2, w - 2.4, h - 3.4, (h - 3.4) / 2);
    setColor(cr, shade(base, -0.45));
    cairo_fill(cr);
    roundedRect(cr, x + 1.2, y + 1.2 + sink, w - 2.4, h - 3.4, (h - 3.4) / 2);
    paint(cr, pal::cream, {kLine, 0.08, 0.0});
    roundedRect(cr, x + 4.2, y + 4.2 + sink, w - 8.4, h - 9.4, (h - 9.4) / 2);
    paint(cr, body, {1.2, 0.22, pressed ? 0.2 : 0.45});
}

void iconArrow(cairo_t* cr, double cx, double cy, double s, bool pointsRight) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Mirroring after the translate flips the arrow about its own centre, so one set of points
    // serves both directions.
    if (!pointsRight) cairo_scale(cr, -1, 1);
    const double h = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, -h * 0.85, -h * 0.3);
    cairo_line_to(cr, h * 0.05, -h * 0.3);
    cairo_line_to(cr, h * 0.05, -h * 0.8);
    cairo_line_to(cr, h * 0.9, 0);
    cairo_line_to(cr, h * 0.05, h * 0.8);
    cairo_line_to(cr, h * 0.05, h * 0.3);
    cairo_line_to(cr, -h * 0.85, h * 0.3);
    cairo_close_path(cr);
    paint(cr, pal::cream, {1.8, 0.1, 0.0});
    cairo_restore(cr);
}

void iconNote(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 10;
    cairo_new_path(cr);
    // Two beamed quavers.
    ellipse(cr, cx - 3 * u, cy + 3 * u, 2.1 * u, 1.6 * u);
    ellipse(cr, cx + 3 * u, cy + 2 * u, 2.1 * u, 1.6 * u);
    paint(cr, pal::cream, {1.6, 0.1, 0.0});
    cairo_new_path(cr);
    // The stem starts at -1.2u, just inside the left head, whose right edge is at -0.9u, so no gap
    // can open between them.
    cairo_move_to(cr, cx - 1.2 * u, cy + 3 * u);
    cairo_line_to(cr, cx - 1.2 * u, cy - 4 * u);
    cairo_line_to(cr, cx + 4.8 * u, cy - 5 * u);
    cairo_line_to(cr, cx + 4.8 * u, cy + 2 * u);
    cairo_save(cr);
    setColor(cr, pal::outline);
    // The same path is stroked wide in the outline colour and then narrower in cream, leaving a
    // 1.6 edge on each side. At s = 20 the widths are 5.6 and 2.4.
    cairo_set_line_width(cr, 1.2 * u + 3.2);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::cream);
    cairo_set_line_width(cr, 1.2 * u);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Redraw the heads over the stems' outline.
    ellipse(cr, cx - 3 * u, cy + 3 * u, 2.1 * u, 1.6 * u);
    ellipse(cr, cx + 3 * u, cy + 2 * u, 2.1 * u, 1.6 * u);
    paint(cr, pal::cream, {1.6, 0.1, 0.0});
}

void iconCross(cairo_t* cr, double cx, double cy, double s, Rgb color) {
    const double h = s / 2;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h, cy - h);
    cairo_line_to(cr, cx + h, cy + h);
    cairo_move_to(cr, cx + h, cy - h);
    cairo_line_to(cr, cx - h, cy + h);
    // Round caps carry the arms past the box of size s: for s = 20 the outline is 7.6 wide and
    // reaches 3.8 beyond it on each side.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, s * 0.22 + 3.2);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace resgen::shapes
