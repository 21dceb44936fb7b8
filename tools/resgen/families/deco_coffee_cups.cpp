// The coffee decoration scene's cups.
//   Cold (iced coffee): glass "bz_dbz_bz_1", its mask "bz_dbz_mask", the two
//   liquids "bz_dbz_milk_1" / "bz_dbz_cold_1", and the overlays drawn over the
//   liquid and the lower decorations, "bz_dbz_bzh_1" (shine) and
//   "bz_dbz_bzq_1" (front wall and rim).
//   Hot: cup on a saucer "bz_dbz_bz_2", its front "bz_dbz_bzq_2" (the cup with
//   the opening cut out, so cream sits inside), and the coffee surfaces
//   "bz_dbz_milk1_2" / "bz_dbz_milk2_2".
#include "families/deco_common.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

// ---- cold glass -----------------------------------------------------------
// The liquid is centred at 0.44 of the mask's height (from the bottom) and is
// 0.84 of it tall, so it covers the interior bottom and stops a little under
// the rim.
constexpr double kGlassW = 124, kGlassH = 192;
constexpr double kRimY = 10, kFootY = 190, kTopHalf = 56, kFootHalf = 44;
constexpr double kInTop = 13, kInBottom = 174, kWall = 5;
constexpr double kLiquidH = 0.84 * kGlassH;

double outerHalf(double y) { return kTopHalf + (kFootHalf - kTopHalf) * (y - kRimY) / (kFootY - kRimY); }

void glassBody(cairo_t* cr) {
    const double c = kGlassW / 2, r = 12;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c - kTopHalf, kRimY);
    cairo_line_to(cr, c + kTopHalf, kRimY);
    cairo_line_to(cr, c + outerHalf(kFootY - r), kFootY - r);
    cairo_curve_to(cr, c + kFootHalf, kFootY, c + kFootHalf, kFootY, c + kFootHalf - r, kFootY);
    cairo_line_to(cr, c - kFootHalf + r, kFootY);
    cairo_curve_to(cr, c - kFootHalf, kFootY, c - kFootHalf, kFootY, c - outerHalf(kFootY - r), kFootY - r);
    cairo_close_path(cr);
}

void glassInterior(cairo_t* cr) {
    const double c = kGlassW / 2, r = 9;
    auto half = [](double y) { return outerHalf(y) - kWall; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c - half(kInTop), kInTop);
    cairo_line_to(cr, c + half(kInTop), kInTop);
    cairo_line_to(cr, c + half(kInBottom - r), kInBottom - r);
    cairo_curve_to(cr, c + half(kInBottom), kInBottom, c + half(kInBottom), kInBottom, c + half(kInBottom) - r,
                   kInBottom);
    cairo_line_to(cr, c - half(kInBottom) + r, kInBottom);
    cairo_curve_to(cr, c - half(kInBottom), kInBottom, c - half(kInBottom), kInBottom, c - half(kInBottom - r),
                   kInBottom - r);
    cairo_close_path(cr);
}

void rimEllipse(cairo_t* cr, double shrink = 0) {
    ellipse(cr, kGlassW / 2, kRimY, kTopHalf - shrink, 6 - shrink * 0.15);
}

Canvas coldGlass() {
    Canvas c(kGlassW, kGlassH);
    cairo_t* cr = c.cr();
    glassBody(cr);
    paint(cr, pal::glass, {kLine, 0.12, 0.0, 0.45});
    // Thick base.
    cairo_save(cr);
    glassBody(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, kInBottom, kGlassW, kGlassH);
    setColor(cr, shade(pal::glass, -0.1), 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    glassInterior(cr);
    setColor(cr, shade(pal::glass, -0.05), 0.35);
    cairo_fill(cr);
    rimEllipse(cr);
    setColor(cr, shade(pal::glass, 0.3), 0.6);
    cairo_fill_preserve(cr);
    stroke(cr, 1.6);
    return c;
}

Canvas coldMask() {
    Canvas c(kGlassW, kGlassH);
    glassInterior(c.cr());
    setColor(c.cr(), pal::white);
    cairo_fill(c.cr());
    return c;
}

Canvas coldLiquid(bool latte) {
    Canvas c(kGlassW, kLiquidH);
    cairo_t* cr = c.cr();
    const Rgb coffee = hex(0x6b3b22), milk = hex(0xf3e2c8);
    const double surf = 7;
    cairo_rectangle(cr, 0, surf, kGlassW, kLiquidH - surf);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, surf, 0, kLiquidH);
    if (latte) {
        // Iced latte: coffee on top settling into milk below.
        cairo_pattern_add_color_stop_rgb(g, 0, coffee.r, coffee.g, coffee.b);
        cairo_pattern_add_color_stop_rgb(g, 0.3, 0.62, 0.40, 0.24);
        cairo_pattern_add_color_stop_rgb(g, 0.55, milk.r, milk.g, milk.b);
        cairo_pattern_add_color_stop_rgb(g, 1, milk.r, milk.g, milk.b);
    } else {
        const Rgb top = shade(coffee, 0.1), bottom = shade(coffee, -0.3);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The surface, seen a little from above.
    ellipse(cr, kGlassW / 2, surf, kGlassW / 2, surf);
    setColor(cr, latte ? shade(coffee, 0.25) : shade(coffee, 0.18));
    cairo_fill(cr);
    ellipse(cr, kGlassW / 2, surf, kGlassW / 2 - 10, surf - 2.5);
    setColor(cr, latte ? shade(coffee, 0.45) : shade(coffee, 0.32), 0.8);
    cairo_fill(cr);
    return c;
}

Canvas coldShine() {
    Canvas c(kGlassW, kGlassH);
    cairo_t* cr = c.cr();
    streak(cr, kGlassW / 2 - kTopHalf + 14, 26, 150, 7, 0.45);
    streak(cr, kGlassW / 2 - kTopHalf + 25, 40, 90, 3, 0.35);
    cairo_move_to(cr, kGlassW / 2 + kTopHalf - 14, 36);
    cairo_line_to(cr, kGlassW / 2 + kFootHalf - 12, 120);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::white, 0.3);
    cairo_stroke(cr);
    return c;
}

Canvas coldFront() {
    Canvas c(kGlassW, kGlassH);
    cairo_t* cr = c.cr();
    // A faint front pane so what is inside looks behind glass.
    glassBody(cr);
    setColor(cr, pal::glass, 0.14);
    cairo_fill(cr);
    glassBody(cr);
    stroke(cr);
    // Front half of the rim.
    cairo_save(cr);
    cairo_translate(cr, kGlassW / 2, kRimY);
    cairo_scale(cr, kTopHalf, 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3.2);
    setColor(cr, pal::white, 0.8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, kGlassW / 2, kRimY);
    cairo_scale(cr, kTopHalf, 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    stroke(cr, 1.6);
    return c;
}

// ---- hot cup on a saucer ----------------------------------------------------
// The surface picture hangs from the cup's top edge in the decoration scene
// and is centred 0.012 of the screen height above the cup's centre in the
// display scene; both agree when it is 11.52 points shorter than the cup.
constexpr double kCupW = 150, kCupH = 100;
constexpr double kCupRimY = 16, kCupRimRx = 48, kCupRimRy = 10;
constexpr double kSurfaceH = kCupH - 11.5;

void cupBody(cairo_t* cr) {
    const double c = kCupW / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c - kCupRimRx, kCupRimY);
    cairo_curve_to(cr, c - kCupRimRx, 60, c - 40, 84, c - 24, 88);
    cairo_line_to(cr, c + 24, 88);
    cairo_curve_to(cr, c + 40, 84, c + kCupRimRx, 60, c + kCupRimRx, kCupRimY);
    cairo_close_path(cr);
}

void drawCup(cairo_t* cr, bool cutOpening) {
    const double c = kCupW / 2;
    const Rgb cup = pal::cream, saucer = shade(pal::sky, 0.35);
    // Saucer: flat enough that its outline stays clear of the bottom edge.
    ellipse(cr, c, 88.5, 72, 8.5);
    paint(cr, saucer, {kLine, 0.15, 0.3});
    ellipse(cr, c, 88, 44, 5);
    setColor(cr, shade(saucer, -0.12));
    cairo_fill(cr);
    // Handle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c + 48, 44, 18, -kPi / 2, kPi / 2);
    cairo_arc_negative(cr, c + 48, 44, 9, kPi / 2, -kPi / 2);
    cairo_close_path(cr);
    paint(cr, cup, {kLine, 0.15, 0.2});
    cupBody(cr);
    paint(cr, cup, {kLine, 0.15, 0.45});
    // A band of colour and a heart on the front.
    cairo_save(cr);
    cupBody(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 30, kCupW, 9);
    setColor(cr, pal::cherry, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    heart(cr, c, 60, 22);
    paint(cr, pal::pink, {1.6, 0.15, 0.4});
    // Rim and the inside wall.
    ellipse(cr, c, kCupRimY, kCupRimRx, kCupRimRy);
    paint(cr, shade(cup, 0.3), {kLine, 0.0, 0.0});
    ellipse(cr, c, kCupRimY + 1, kCupRimRx - 4, kCupRimRy - 2.5);
    setColor(cr, shade(cup, -0.25));
    cairo_fill(cr);
    if (cutOpening) {
        // Remove the opening so the surface and the cream inside show; the
        // front half of the rim stays.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        ellipse(cr, c, kCupRimY + 1, kCupRimRx - 4, kCupRimRy - 2.5);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, kCupW, kCupRimY);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, c, kCupRimY);
        cairo_scale(cr, kCupRimRx, kCupRimRy);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0.02, kPi - 0.02);
        cairo_restore(cr);
        stroke(cr);
    }
}

Canvas hotCup(bool front) {
    Canvas c(kCupW, kCupH);
    drawCup(c.cr(), front);
    return c;
}

Canvas hotSurface(bool latte) {
    Canvas c(kCupW, kSurfaceH);
    cairo_t* cr = c.cr();
    const double cx = kCupW / 2, cy = kCupRimY + 2;
    const Rgb coffee = hex(0x6b3b22);
    ellipse(cr, cx, cy, kCupRimRx - 4, kCupRimRy - 3);
    setColor(cr, latte ? hex(0xc8935f) : coffee);
    cairo_fill(cr);
    // Crema ring or milky foam towards the middle.
    ellipse(cr, cx, cy + 0.5, kCupRimRx - 12, kCupRimRy - 5);
    setColor(cr, latte ? hex(0xf1dcc0) : shade(coffee, 0.3), 0.9);
    cairo_fill(cr);
    ellipse(cr, cx - 10, cy - 1, 10, 1.6);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_coffee_cups") {
    out.png("bz_dbz_bz_1.png", coldGlass());
    out.png("bz_dbz_mask.png", coldMask());
    out.png("bz_dbz_milk_1.png", coldLiquid(true));
    out.png("bz_dbz_cold_1.png", coldLiquid(false));
    out.png("bz_dbz_bzh_1.png", coldShine());
    out.png("bz_dbz_bzq_1.png", coldFront());
    out.png("bz_dbz_bz_2.png", hotCup(false));
    out.png("bz_dbz_bzq_2.png", hotCup(true));
    out.png("bz_dbz_milk1_2.png", hotSurface(true));
    out.png("bz_dbz_milk2_2.png", hotSurface(false));
}
