/*
 * Paints full backdrops onto a caller's cairo context, each built from back to front so that a
 * later layer covers the lower edge of the one before it. The entry point picks a scene by number
 * and brackets it with a save and restore, so the scenes may change line widths, caps and colours
 * freely. Small helpers for gradients, clouds, trees and sweets take plain design-box coordinates.
 * Scattered details come from generators with fixed seeds created inside each scene, so a scene
 * looks the same on every run.
 */
#include "families/deco_scenery.h"

#include "families/deco_common.h"

namespace resgen::deco {
namespace {

using namespace resgen::style;

// Hills and gradients run to these edges; any scaling to a real picture size has to be in the
// caller's matrix already.
constexpr double W = 320, H = 480;

// The gradient is anchored to the same two heights as the rectangle, so the end colours fall
// exactly on its edges and two stacked bands can share a boundary.
void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, y0, W, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Cairo holds its own reference while the pattern is the source, so this only gives up ours.
    cairo_pattern_destroy(g);
}

// The puffs and the flat base form one path filled once, so a see-through cloud has no darker
// patches where they overlap. At s = 1 it reaches from x - 32 to x + 35 and from y - 26 to y + 18.
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 1.0) {
    cairo_new_path(cr);
    circle(cr, x - 18 * s, y + 4 * s, 14 * s);
    circle(cr, x, y - 6 * s, 20 * s);
    circle(cr, x + 20 * s, y + 2 * s, 15 * s);
    roundedRect(cr, x - 30 * s, y, 62 * s, 18 * s, 9 * s);
    setColor(cr, pal::white, alpha);
    cairo_fill(cr);
}

// h measures from the foot to the middle of the sweet, not to its top: groundY 352, h 70 and r 24
// put the middle at y = 282 and the top at 258.
void lollipopTree(cairo_t* cr, double x, double groundY, double h, double r, Rgb a, Rgb b) {
    roundedRect(cr, x - 3.5, groundY - h, 7, h, 3.5);
    paint(cr, pal::white, {1.8, 0.1, 0});
    circle(cr, x, groundY - h, r);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColor(cr, a);
    cairo_fill(cr);
    for (int i = 0; i <= 120; ++i) {
        // The spiral makes two and a quarter turns and ends at 1.05 r, slightly past the rim, so
        // that the clip trims its end cleanly.
        const double t = i / 120.0 * 4.5 * kPi, rr = t / (4.5 * kPi) * r * 1.05;
        const double px = x + rr * std::cos(t), py = groundY - h + rr * std::sin(t);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_set_line_width(cr, r * 0.22);
    setColor(cr, b);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The outline waits until the restore has dropped the clip, which would otherwise cut away the
    // outer half of the stroke.
    circle(cr, x, groundY - h, r);
    stroke(cr);
    shine(cr, x - r * 0.35, groundY - h - r * 0.4, r * 0.3, r * 0.2, 0.6);
}

void gumdrop(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - r, y);
    // y is the flat base. Control points 1.5 r above it lift the curve to three quarters of that,
    // so r = 12 gives a sweet 13.5 high.
    cairo_curve_to(cr, x - r, y - r * 1.5, x + r, y - r * 1.5, x + r, y);
    cairo_close_path(cr);
    paint(cr, c, {1.6, 0.2, 0.5});
    for (int i = 0; i < 5; ++i) {
        circle(cr, x - r * 0.5 + i * r * 0.25, y - r * 0.5 - (i % 2) * r * 0.3, r * 0.07);
        setColor(cr, pal::white, 0.8);
        cairo_fill(cr);
    }
}

void candyLand(cairo_t* cr) {
    verticalGradient(cr, 0, 380, shade(pal::lilac, 0.25), shade(pal::pink, 0.6));
    // A soft rainbow behind cotton-candy clouds.
    const Rgb bands[] = {pal::pink, pal::peach, pal::banana, pal::mint, pal::sky, pal::lilac};
    for (int i = 0; i < 6; ++i) {
        cairo_new_sub_path(cr);
        // The radii fall from 190 to 140 in steps equal to the line width of 10, so neighbouring
        // bands touch without a gap.
        cairo_arc(cr, 160, 300, 190 - i * 10, kPi, 2 * kPi);
        cairo_set_line_width(cr, 10);
        setColor(cr, shade(bands[i], 0.25), 0.7);
        cairo_stroke(cr);
    }
    cloud(cr, 60, 120, 1.2);
    cloud(cr, 250, 70, 1.0);
    cloud(cr, 270, 200, 0.8, 0.9);
    Rand r(8);
    for (int i = 0; i < 14; ++i) {
        star(cr, r.range(10, 310), r.range(20, 260), r.range(4, 7), 2, 4, 0, 0.2);
        setColor(cr, pal::white, 0.8);
        cairo_fill(cr);
    }
    // Pink and mint hills with icing along their tops.
    cairo_move_to(cr, 0, 330);
    cairo_curve_to(cr, 70, 290, 150, 300, 200, 330);
    cairo_curve_to(cr, 240, 310, 290, 300, W, 310);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    paint(cr, shade(pal::pink, 0.3), {kLine, 0.1, 0});
    // The trees stand on the pink hill, with feet between y = 346 and 352, and must be painted
    // after it. The mint hill follows and lies in front.
    lollipopTree(cr, 40, 352, 70, 24, pal::cherry, pal::white);
    lollipopTree(cr, 284, 346, 86, 28, pal::sky, pal::lemon);
    lollipopTree(cr, 240, 350, 46, 16, pal::lime, pal::white);
    cairo_move_to(cr, 0, 372);
    cairo_curve_to(cr, 100, 344, 220, 352, W, 364);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    paint(cr, shade(pal::mint, 0.2), {kLine, 0.1, 0});
    // The icing roughly follows the mint hill's edge: y is 358 at i = 0, falls to 351 at i = 5 and
    // climbs to 361 at i = 10. Reshaping that hill means adjusting these numbers too.
    for (int i = 0; i < 11; ++i) {
        const double x = i * 32 + 6, y = 358 + 12 * std::sin(i * 0.9) * 0 + (i < 5 ? -i * 1.5 : -7 + (i - 5) * 2);
        ellipse(cr, x, y + 6, 9, 7);
        setColor(cr, pal::white, 0.9);
        cairo_fill(cr);
    }
    const Rgb drops[] = {pal::cherry, pal::lemon, pal::grape, pal::orange, pal::sky};
    // These two arrays and drops are read with the same index, so all three need an entry for each
    // sweet.
    const double gx[] = {30, 96, 226, 290, 150}, gy[] = {420, 452, 440, 416, 470};
    for (int i = 0; i < 5; ++i) gumdrop(cr, gx[i], gy[i], 12, drops[i]);
}

void meadow(cairo_t* cr) {
    verticalGradient(cr, 0, 340, shade(pal::sky, -0.05), shade(pal::sky, 0.65));
    // Sun with soft rays.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, 256 + 40 * std::cos(a), 70 + 40 * std::sin(a));
        cairo_line_to(cr, 256 + 56 * std::cos(a), 70 + 56 * std::sin(a));
    }
    cairo_set_line_width(cr, 6);
    // The round cap stays set for the rest of the scene, until paintBackground restores the
    // context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::lemon);
    cairo_stroke(cr);
    circle(cr, 256, 70, 32);
    paint(cr, pal::lemon, {kLine, 0.15, 0.5});
    cuteFace(Pen{cr, 1.0}, 256, 72, 40);
    cloud(cr, 70, 80, 1.3);
    cloud(cr, 170, 150, 0.9);
    cloud(cr, 40, 220, 0.7, 0.85);
    // Two rolling hills.
    cairo_move_to(cr, 0, 300);
    cairo_curve_to(cr, 80, 240, 170, 250, 230, 290);
    cairo_curve_to(cr, 270, 270, 300, 260, W, 268);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    paint(cr, shade(pal::leaf, 0.25), {kLine, 0.1, 0});
    cairo_move_to(cr, 0, 350);
    cairo_curve_to(cr, 100, 320, 220, 330, W, 340);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    paint(cr, pal::leaf, {kLine, 0.1, 0});
    // Two butterflies over the grass.
    for (int i = 0; i < 2; ++i) {
        const double x = i ? 250 : 60, y = i ? 300 : 250;
        const Rgb wing = i ? pal::pink : pal::sky;
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, x + s * 6, y - 3, 6, 5);
            ellipse(cr, x + s * 5, y + 4, 4, 3.5);
        }
        // All four wing ellipses are painted in one go, and the body follows to cover the place
        // where they meet.
        paint(cr, wing, {1.4, 0.1, 0.3});
        roundedRect(cr, x - 1.5, y - 7, 3, 14, 1.5);
        setColor(cr, pal::outline);
        cairo_fill(cr);
    }
    // Flowers dotted on the front hill.
    Rand r(5);
    for (int i = 0; i < 18; ++i) {
        // The front hill's edge is nowhere lower than y = 350, so starting at 362 keeps even the
        // petals, which reach 7.2 from the middle, on the grass.
        const double x = r.range(10, 310), y = r.range(362, 470);
        const Rgb c = candyColour(i * 2);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            circle(cr, x + 4 * std::cos(a), y + 4 * std::sin(a), 3.2);
        }
        setColor(cr, c);
        cairo_fill(cr);
        circle(cr, x, y, 2.2);
        setColor(cr, pal::lemon);
        cairo_fill(cr);
    }
}

void beach(cairo_t* cr) {
    verticalGradient(cr, 0, 250, shade(pal::sky, 0.1), shade(pal::peach, 0.55));
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5 + 0.3;
        cairo_move_to(cr, 80 + 44 * std::cos(a), 120 + 44 * std::sin(a));
        cairo_line_to(cr, 80 + 56 * std::cos(a), 120 + 56 * std::sin(a));
    }
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, shade(pal::orange, 0.45));
    cairo_stroke(cr);
    circle(cr, 80, 120, 36);
    paint(cr, shade(pal::orange, 0.3), {kLine, 0.15, 0.4});
    cuteFace(Pen{cr, 1.0}, 80, 122, 44);
    cloud(cr, 230, 90, 1.0);
    cloud(cr, 150, 180, 0.6, 0.8);
    // Sea with gentle wave lines.
    verticalGradient(cr, 250, 350, pal::teal, shade(pal::sky, 0.2));
    for (int row = 0; row < 4; ++row) {
        const double y = 268 + row * 22;
        for (int i = 0; i < 6; ++i) {
            // Odd rows move by 32, half the spacing of 64, so the crests interlock; the -20 lets a
            // row begin beyond the left edge.
            const double x = i * 64 + (row % 2) * 32 - 20;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 10, 1.1 * kPi, 1.9 * kPi);
        }
        cairo_set_line_width(cr, 2.5);
        setColor(cr, pal::white, 0.7);
        cairo_stroke(cr);
    }
    // Sand with a few shells and a starfish.
    cairo_move_to(cr, 0, 352);
    cairo_curve_to(cr, 90, 338, 220, 346, W, 336);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    paint(cr, shade(pal::banana, 0.15), {kLine, 0.12, 0});
    Rand r(11);
    for (int i = 0; i < 40; ++i) {
        circle(cr, r.range(0, W), r.range(360, H), 1.4);
        setColor(cr, shade(pal::caramel, 0.2), 0.6);
        cairo_fill(cr);
    }
    star(cr, 60, 420, 16, 7, 5, 12, 0.5);
    paint(cr, pal::tangerine, {1.8, 0.15, 0.4});
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 256, 440);
    cairo_curve_to(cr, 240, 416, 272, 404, 280, 426);
    cairo_curve_to(cr, 284, 440, 266, 448, 256, 440);
    cairo_close_path(cr);
    paint(cr, pal::pink, {1.8, 0.15, 0.4});
}

void starryNight(cairo_t* cr) {
    verticalGradient(cr, 0, H, shade(pal::blue, -0.45), shade(pal::grape, 0.1));
    // One generator feeds the dots and then the larger stars, so changing the number of dots also
    // rearranges the stars.
    Rand r(3);
    for (int i = 0; i < 60; ++i) {
        const double x = r.range(0, W), y = r.range(0, 360), s = r.range(1.0, 2.4);
        circle(cr, x, y, s);
        setColor(cr, pal::white, r.range(0.5, 0.95));
        cairo_fill(cr);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = r.range(20, 300), y = r.range(30, 320);
        star(cr, x, y, r.range(7, 11), 3.4, 5, r.range(0, 40), 0.45);
        paint(cr, pal::lemon, {1.4, 0.1, 0.3});
    }
    // Crescent moon: a disc with a shifted disc taken out of it.
    cairo_push_group(cr);
    circle(cr, 240, 90, 40);
    paint(cr, pal::banana, {kLine, 0.12, 0.4});
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    circle(cr, 262, 76, 34);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_new_sub_path(cr);
    // The bite removed part of the moon's outline, so this arc, on the same circle as the bite,
    // draws a new inner edge.
    cairo_arc(cr, 262, 76, 34, 0.55 * kPi, 1.25 * kPi);
    cairo_set_line_width(cr, kLine);
    setColor(cr, pal::outline, 0.9);
    cairo_stroke(cr);
    // Soft hills with a little town of glowing windows.
    cairo_move_to(cr, 0, 380);
    cairo_curve_to(cr, 100, 350, 220, 360, W, 372);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    paint(cr, shade(pal::grape, -0.35), {kLine, 0.1, 0});
    for (int i = 0; i < 5; ++i) {
        // Three heights and a small shift vary the row: i = 1 gives x = 86, h = 44 and y = 332.
        // With the extra 20 on the wall, every base lands at 390 or 396, below the hill's edge.
        const double x = 24 + i * 62, h = 34 + (i % 3) * 10, y = 370 - h + (i % 2) * 6;
        roundedRect(cr, x, y, 36, h + 20, 4);
        paint(cr, shade(pal::lilac, -0.35), {1.6, 0.1, 0});
        cairo_move_to(cr, x - 4, y + 2);
        cairo_line_to(cr, x + 18, y - 16);
        cairo_line_to(cr, x + 40, y + 2);
        cairo_close_path(cr);
        paint(cr, shade(pal::cherry, -0.2), {1.6, 0.1, 0});
        roundedRect(cr, x + 12, y + 10, 12, 12, 2);
        setColor(cr, pal::lemon);
        cairo_fill(cr);
    }
}

} // namespace

void paintBackground(cairo_t* cr, int n) {
    // A save covers line settings, source and matrix but not the current path. The first gradient
    // adds its rectangle to whatever path is open, so call this with an empty path. Numbers
    // outside 1..3 all give the night scene.
    cairo_save(cr);
    switch (n) {
    case 1: candyLand(cr); break;
    case 2: meadow(cr); break;
    case 3: beach(cr); break;
    default: starryNight(cr); break;
    }
    cairo_restore(cr);
}

} // namespace resgen::deco
