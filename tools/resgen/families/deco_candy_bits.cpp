/*
 * Gives the sweets their common parts, drawn straight onto the Pen's context in the caller's
 * current coordinates. Rotations and clips are wrapped in save and restore, so they do not leak
 * into later drawing. Shapes are added to the current path, so a caller should have none pending.
 * Random placement depends only on the seed passed in or, for the strawberry, on its position.
 */
#include "families/deco_candy_bits.h"

#include <cmath>

namespace resgen::deco::candy {

using namespace resgen::style;

// Calls `path` three times, so it must trace the same shape each time and paint nothing. The first
// pass has its line width set to 0; the outline comes last, outside the clip, so `inside` cannot
// cover it and its outer half is kept.
void filled(const Pen& p, const Path& path, Rgb fill, const std::function<void()>& inside, double highlight) {
    cairo_t* cr = p.cr;
    path();
    Look l = p.look(highlight);
    l.line = 0;
    paint(cr, fill, l);
    cairo_save(cr);
    path();
    cairo_clip(cr);
    // A path left unpainted here would outlive the restore and be stroked with the outline.
    if (inside) inside();
    cairo_restore(cr);
    path();
    p.stroke();
}

void stripes(const Pen& p, double gap, double width, double angleDeg, Rgb c, double alpha) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rotate(cr, angleDeg * kPi / 180);
    // The bars fill a square of 240 about the origin, so at any angle they cover everything within
    // 120 of it. `gap` is measured between left edges and must be above 0, or the loop would not
    // end: 20 with a width of 8 leaves 12 bare.
    for (double x = -120; x <= 120; x += gap) cairo_rectangle(cr, x, -120, width, 240);
    setColor(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void sprinkles(const Pen& p, double cx, double cy, double rx, double ry, int count, uint32_t seed, double len) {
    Rand r(seed);
    for (int i = 0; i < count; ++i) {
        // The square root spreads points evenly over the area instead of crowding the middle.
        // Starting at 0.05 keeps centres out of the inner 22 percent of the radius.
        const double a = r.range(0, 2 * kPi), d = std::sqrt(r.range(0.05, 1.0));
        sprinkle(p, cx + rx * d * std::cos(a), cy + ry * d * std::sin(a), len, r.range(0, 180),
                 candyColour(static_cast<int>(seed) + i));
    }
}

void dots(const Pen& p, double cx, double cy, double rx, double ry, int count, double r, Rgb c, uint32_t seed,
          double alpha) {
    Rand rnd(seed);
    for (int i = 0; i < count; ++i) {
        const double a = rnd.range(0, 2 * kPi), d = std::sqrt(rnd.range(0.0, 1.0));
        circle(p.cr, cx + rx * d * std::cos(a), cy + ry * d * std::sin(a), r);
    }
    // One fill for the whole set, so overlapping dots do not build up when alpha is below 1.
    setColor(p.cr, c, alpha);
    cairo_fill(p.cr);
}

void stick(const Pen& p, double x, double y0, double y1, double halfWidth, Rgb c) {
    roundedRect(p.cr, x - halfWidth, y0, 2 * halfWidth, y1 - y0, halfWidth);
    p.paint(c, 0.2);
}

void creamSwirl(const Pen& p, double cx, double baseY, double width, double height, Rgb c) {
    cairo_t* cr = p.cr;
    // Bars are 1.24 tiers high but one tier apart, so they overlap. For width 76 and height 52 a
    // tier is 15.3 and the half widths are 38, 27.7 and 17.5.
    const double tier = height / 3.4;
    for (int i = 0; i < 3; ++i) {
        const double w = width / 2 * (1.0 - i * 0.27), y = baseY - tier * (i + 0.5);
        roundedRect(cr, cx - w, y - tier * 0.62, 2 * w, tier * 1.24, tier * 0.62);
        p.paint(i % 2 ? shade(c, 0.12) : c, 0.35);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - width * 0.16, baseY - tier * 2.9);
    cairo_curve_to(cr, cx - width * 0.1, baseY - height * 1.02, cx + width * 0.02, baseY - height * 1.05,
                   cx + width * 0.06, baseY - height);
    cairo_curve_to(cr, cx + width * 0.14, baseY - tier * 3.0, cx + width * 0.12, baseY - tier * 2.8, cx + width * 0.1,
                   baseY - tier * 2.75);
    cairo_close_path(cr);
    p.paint(shade(c, 0.12), 0.3);
}

void bow(const Pen& p, double cx, double cy, double s, Rgb c) {
    cairo_t* cr = p.cr;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * s * 0.5, cy - s * 0.55, cx + side * s, cy - s * 0.4, cx + side * s, cy);
        cairo_curve_to(cr, cx + side * s, cy + s * 0.4, cx + side * s * 0.5, cy + s * 0.55, cx, cy);
        cairo_close_path(cr);
        p.paint(c, 0.3);
    }
    circle(cr, cx, cy, s * 0.24);
    p.paint(shade(c, -0.1), 0.0);
}

void strawberry(const Pen& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + r * 1.1);
    cairo_curve_to(cr, cx - r * 1.3, cy + r * 0.2, cx - r * 1.1, cy - r * 0.95, cx, cy - r * 0.8);
    cairo_curve_to(cr, cx + r * 1.1, cy - r * 0.95, cx + r * 1.3, cy + r * 0.2, cx, cy + r * 1.1);
    cairo_close_path(cr);
    p.paint(pal::cherry, 0.4);
    // Seeding from the position gives each spot its own fixed pattern of pips. The 1000 keeps the
    // sum positive for negative coordinates, as the cast needs: (-20, -10) gives 730.
    Rand rnd(static_cast<uint32_t>(cx * 7 + cy * 13 + 1000));
    for (int i = 0; i < 6; ++i) {
        const double x = cx + rnd.range(-0.55, 0.55) * r, y = cy + rnd.range(-0.3, 0.6) * r;
        ellipse(cr, x, y, r * 0.07, r * 0.11);
    }
    setColor(cr, pal::lemon);
    cairo_fill(cr);
    star(cr, cx, cy - r * 0.8, r * 0.6, r * 0.25, 5, 180, 0.5);
    p.paint(pal::leaf, 0.1);
}

void blueberry(const Pen& p, double cx, double cy, double r) {
    circle(p.cr, cx, cy, r);
    p.paint(pal::blue, 0.5);
    star(p.cr, cx, cy - r * 0.35, r * 0.32, r * 0.14, 5, 0, 0.3);
    setColor(p.cr, shade(pal::blue, -0.45));
    cairo_fill(p.cr);
}

void shineIn(const Pen& p, const Path& path, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(p.cr);
    path();
    cairo_clip(p.cr);
    shine(p.cr, cx, cy, rx, ry, alpha);
    cairo_restore(p.cr);
}

} // namespace resgen::deco::candy
