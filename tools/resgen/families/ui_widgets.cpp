// Small shared widgets: hint bubble, advert placeholder, liquid bubble,
// the rocking pour hint arrow, grid cells and the choice button with its labels.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/Backdrop.h"
#include "shapes/Icons.h"

#include <cmath>

namespace {

using namespace resgen;
using namespace resgen::style;

// Room for one 20-point line; kept low because scenes show it just above
// the bottom edge, over the foot of the glass.
Canvas hintBubble() {
    const double w = 290, h = 46;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 5, w - 6, h - 7, (h - 7) / 2);
    setColor(cr, shade(pal::cream, -0.4));
    cairo_fill(cr);
    roundedRect(cr, 3, 3, w - 6, h - 7, (h - 7) / 2);
    paint(cr, pal::cream, {2.5, 0.06, 0.3});
    roundedRect(cr, 9, 8, w - 18, h - 17, (h - 17) / 2);
    setColor(cr, pal::lemon, 0.25);
    cairo_fill(cr);
    for (double x : {20.0, w - 20}) backdrop::sparkle(cr, x, h / 2 - 1, 5.5, pal::orange, 0.8);
    return c;
}

Canvas advertPlaceholder() {
    Canvas c(320, 50);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 316, 46, 10);
    setColor(cr, pal::cream, 0.55);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline, 0.35);
    cairo_set_line_width(cr, 1.5);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    return c;
}

Canvas liquidBubble() {
    Canvas c(12, 12);
    cairo_t* cr = c.cr();
    circle(cr, 6, 6, 4.8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    circle(cr, 4.4, 4.3, 1.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    return c;
}

// Curved arrow that says "tip me this way" (counter-clockwise).
Canvas pourHint() {
    Canvas c(60, 60);
    cairo_t* cr = c.cr();
    const double kPi = 3.14159265358979323846;
    cairo_new_path(cr);
    cairo_arc_negative(cr, 34, 36, 20, -0.1, -kPi * 0.85);
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::lemon);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_restore(cr);
    const double a = -kPi * 0.85;
    const double hx = 34 + 20 * std::cos(a), hy = 36 + 20 * std::sin(a);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 10, hy - 4);
    cairo_line_to(cr, hx + 7, hy - 9);
    cairo_line_to(cr, hx + 1, hy + 9);
    cairo_close_path(cr);
    paint(cr, pal::lemon, {2, 0.1, 0.3});
    return c;
}

Canvas gridCell(bool selected) {
    Canvas c(78, 78);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 5, 72, 70, 16);
    setColor(cr, shade(pal::sky, -0.45));
    cairo_fill(cr);
    roundedRect(cr, 3, 3, 72, 70, 16);
    paint(cr, selected ? pal::lemon : pal::cream, {2.2, 0.08, 0.35});
    roundedRect(cr, 8, 8, 62, 60, 12);
    setColor(cr, selected ? pal::orange : pal::sky, 0.22);
    cairo_fill(cr);
    return c;
}

// The big "choose" button; its label picture sits on its centre.
// The tool button: up to four stand in a row on a 320-point screen, so it
// stays narrow; the label on it is drawn to fit inside its face.
// The frame of the tool buttons, 68 x 62; `k` times that for the choice
// scenes' one big button, which must be the first thing a child sees.
Canvas choiceButton(bool pressed, double k = 1) {
    Canvas c(68 * k, 62 * k);
    cairo_t* cr = c.cr();
    cairo_scale(cr, k, k);
    const double sink = pressed ? 2 : 0;
    roundedRect(cr, 3, 7, 62, 53, 18);
    setColor(cr, shade(pal::orange, -0.45));
    cairo_fill(cr);
    roundedRect(cr, 3, 3 + sink, 62, 53, 18);
    paint(cr, pal::cream, {2.5, 0.08, 0});
    roundedRect(cr, 8, 8 + sink, 52, 43, 14);
    paint(cr, pressed ? shade(pal::orange, -0.12) : pal::orange, {1.5, 0.2, pressed ? 0.2 : 0.45});
    return c;
}

// Labels: a big icon with a friendly "+" so the button reads "pick one".
Canvas choiceLabel(void (*icon)(cairo_t*, double, double, double), double k = 1) {
    Canvas c(48 * k, 44 * k);
    cairo_t* cr = c.cr();
    cairo_scale(cr, k, k);
    icon(cr, 21, 23, 28);
    circle(cr, 39, 33, 7);
    paint(cr, pal::leaf, {1.6, 0.1, 0.5});
    cairo_move_to(cr, 35, 33);
    cairo_line_to(cr, 43, 33);
    cairo_move_to(cr, 39, 29);
    cairo_line_to(cr, 39, 37);
    setColor(cr, pal::cream);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    return c;
}

constexpr double kLarge = 1.75;

} // namespace

RESGEN_FAMILY("ui_widgets") {
    out.png("ui_srk.png", hintBubble());
    out.png("ui_adt.png", advertPlaceholder());
    out.png("bz_yl_qp.png", liquidBubble());
    out.png("tool_gj_zsjt.png", pourHint());
    out.png("ui_xzk_1.png", gridCell(false));
    out.png("ui_xzk_2.png", gridCell(true));
    out.png("slx_kdt.png", choiceButton(false));
    out.png("slx_kdtx.png", choiceButton(true));
    // The glass, cup and straw scenes' big button and the labels on it.
    out.png("slx_kdt_l.png", choiceButton(false, kLarge));
    out.png("slx_kdtx_l.png", choiceButton(true, kLarge));
    out.png("slx_bz.png", choiceLabel(icons::glassIcon, kLarge));
    out.png("xzsl_bz_1.png", choiceLabel(icons::cupIcon, kLarge));
    out.png("slx_xg.png", choiceLabel(icons::strawIcon, kLarge));
}
