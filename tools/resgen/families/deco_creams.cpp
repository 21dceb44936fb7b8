// Whipped-cream toppings for cola and juice glasses: "sl_cream_cream_N" and
// "zl_cream_cream_N", N = 1..40. Four piping shapes, eight flavours and five
// toppings, combined so that neighbours differ in all three.
#include "families/deco_cream_motifs.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

// Three flavours are known elsewhere by index: drizzleFor, topping and draw test for 1 (pink), 2
// (shaded chocolate) or 6 (caramel), so reordering the table means changing those tests too. A
// negative i would read before the table.
Rgb flavour(int i) {
    static const Rgb c[] = {pal::milk,  pal::pink,   shade(pal::choc, 0.18), pal::mint,
                            pal::lilac, pal::banana, pal::caramel,           shade(pal::sky, 0.35)};
    return c[i % 8];
}

// Colour of a drizzle that shows up on the given cream.
Rgb drizzleFor(int f) { return f == 2 ? pal::milk : (f == 6 ? pal::choc : (f == 1 ? pal::cherry : pal::choc)); }

// Each shape returns the point where a topping sits.
struct Top {
    // width is the spread from which the wider toppings scale, not a topping's size: sprinkles
    // scatter over 0.8 of it to each side of x, and the drizzle runs 1.1 to each side. y grows
    // downwards.
    double x, y, width;
};

Top swirlTower(const Pen& p, Rgb c) {
    cairo_t* cr = p.cr;
    const double widths[] = {96, 76, 54};
    const double ys[] = {22, 0, -20};
    // Tiers go from the bottom up, so each covers the top edge of the one below. They are 28 high
    // and must overlap to leave no gap: the first spans y 9 to 37, the second -13 to 15, the third
    // -33 to -5.
    for (int i = 0; i < 3; ++i) {
        const double w = widths[i], y = ys[i];
        roundedRect(cr, -w / 2, y - 13, w, 28, 14);
        p.paint(c, 0.35);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -w / 2 + 10, y + 4);
        cairo_curve_to(cr, -w / 6, y + 10, w / 6, y - 2, w / 2 - 10, y + 4);
        p.line(shade(c, -0.25), 1.2, 0.6);
    }
    // The curl at the very top.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -18, -30);
    cairo_curve_to(cr, -16, -44, 4, -52, 10, -46);
    cairo_curve_to(cr, 4, -42, 14, -36, 18, -30);
    cairo_close_path(cr);
    p.paint(c, 0.3);
    return {0, -40, 30};
}

Top cloudDollop(const Pen& p, Rgb c) {
    cairo_t* cr = p.cr;
    paintUnion(
        p,
        [&] {
            circle(cr, -30, 12, 20);
            circle(cr, 30, 12, 20);
            circle(cr, -14, -4, 24);
            circle(cr, 16, -6, 24);
            circle(cr, 0, -20, 20);
            roundedRect(cr, -48, 8, 96, 24, 12);
        },
        c, 0.45);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        // The creases mirror each other. Angles run clockwise on screen, so 0.1 to 0.5 pi is the
        // lower right of the left circle and 0.5 to 0.9 pi the lower left of the right one.
        cairo_arc(cr, s * 16, 2, 14, s < 0 ? 0.1 * kPi : 0.5 * kPi, s < 0 ? 0.5 * kPi : 0.9 * kPi);
        p.line(shade(c, -0.22), 1.2, 0.6);
    }
    return {0, -34, 36};
}

// A rose swirl: a round dome piped from the middle outwards, the spiral
// showing on its face, on a ruffled base.
Top spiralDome(const Pen& p, Rgb c) {
    cairo_t* cr = p.cr;
    const Rgb groove = shade(c, -0.24), ridge = shade(c, 0.6);
    auto dome = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -46, 22);
        cairo_curve_to(cr, -52, -16, -26, -32, 0, -32);
        cairo_curve_to(cr, 26, -32, 52, -16, 46, 22);
        cairo_close_path(cr);
        for (int i = 0; i < 7; ++i) circle(cr, -40 + i * 13.3, 24 + (i % 2) * 2, 9);
    };
    paintUnion(p, dome, c, 0.5);
    auto spiral = [&](double dx, double dy, double from, double to) {
        for (int i = 0; i <= 120; ++i) {
            // The radius starts at 3 and grows 4.4 units per radian. At 3.1 pi it is about 45.9,
            // which reaches past the dome's shoulder, so the strokes need the clip. The factors
            // 1.05 and 0.72 flatten the spiral.
            const double a = from + (to - from) * i / 120.0, r = 3 + a * 4.4;
            const double x = dx + r * std::cos(a) * 1.05, y = -4 + dy + r * std::sin(a) * 0.72;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
    };
    cairo_save(cr);
    dome();
    cairo_clip(cr);
    spiral(0, 0, 0, 3.1 * kPi);
    p.line(groove, 2.6, 0.8);
    spiral(-1.5, -2.8, 0.3, 3.0 * kPi);
    p.line(ridge, 2.4, 0.7);
    cairo_restore(cr);
    return {0, -30, 28};
}

Top meltingDome(const Pen& p, Rgb c) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -46, 10);
    cairo_curve_to(cr, -46, -40, 46, -40, 46, 10);
    // Drips along the lower edge.
    const double xs[] = {46, 34, 22, 8, -8, -22, -34, -46};
    const double depth[] = {14, 6, 22, 8, 16, 6, 20, 8};
    // The points run from right to left, carrying on from the end of the dome curve, and the last
    // drip ends at -46, 10 where the path began. The third, with d = 22, reaches down to 12 + 13.2
    // = 25.2 at x 15.
    for (int i = 0; i + 1 < 8; ++i) {
        const double x0 = xs[i], x1 = xs[i + 1], d = depth[i];
        const double xm = (x0 + x1) / 2;
        cairo_curve_to(cr, x0, 10 + d, xm + 2, 14 + d, xm, 12 + d * 0.6);
        cairo_curve_to(cr, xm - 2, 10, x1, 10, x1, 10);
    }
    cairo_close_path(cr);
    p.paint(c, 0.5);
    return {0, -28, 40};
}

void topping(const Pen& p, int kind, Top t, int f, int n) {
    cairo_t* cr = p.cr;
    switch (kind) {
    case 0: // plain, with a sugary sparkle
        star(cr, t.x + t.width * 0.5, t.y + 16, 6, 2.2, 4, 0, 0.2);
        setColor(cr, pal::white);
        cairo_fill(cr);
        break;
    case 1: cherry(p, t.x, t.y - 2, 11); break;
    case 2: {
        // Seeding from n gives each number its own scatter, and the same one in both of its
        // pictures, which are rendered separately.
        Rand r(40 + n);
        for (int i = 0; i < 12; ++i) {
            const double x = t.x + r.range(-t.width * 0.8, t.width * 0.8);
            const double y = t.y + r.range(8, 30);
            sprinkle(p, x, y, 9, r.range(0, 180), candyColour(i + n));
        }
        break;
    }
    case 3: {
        // A wavy drizzle across the front, with a blob on top.
        const Rgb d = drizzleFor(f);
        auto wave = [&] {
            const double x0 = t.x - t.width * 1.1, x1 = t.x + t.width * 1.1, y = t.y + 22;
            const int loops = 3;
            const double step = (x1 - x0) / loops;
            cairo_move_to(cr, x0, y);
            for (int i = 0; i < loops; ++i) {
                const double a = x0 + i * step;
                cairo_curve_to(cr, a + step * 0.25, y + 16, a + step * 0.5, y - 12, a + step, y + 4 + (i % 2) * 3);
            }
        };
        // The wave is laid once per stroke: the 6.4 outline first, then the 4.0 colour over it,
        // which leaves a rim of 1.2 on each side.
        wave();
        p.line(pal::outline, 6.4, 0.9);
        wave();
        p.line(d, 4.0);
        circle(cr, t.x, t.y + 4, 7);
        p.paint(d, 0.5);
        break;
    }
    default: {
        // A rolled wafer and a little heart.
        cairo_save(cr);
        cairo_translate(cr, t.x + 8, t.y - 4);
        cairo_rotate(cr, 0.45);
        roundedRect(cr, -5, -26, 10, 34, 4);
        p.paint(pal::caramel, 0.2);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, -5, -20 + i * 8);
            cairo_line_to(cr, 5, -24 + i * 8);
        }
        p.line(pal::choc, 1.6);
        cairo_restore(cr);
        heart(cr, t.x - 12, t.y + 6, 18);
        p.paint(f == 1 ? pal::cherry : pal::pink, 0.4);
        break;
    }
    }
}

} // namespace

void resgen::deco::cream::draw(const Pen& p, int n) {
    const int i = n - 1;
    // A block of eight shares one topping. Adding i / 8 shifts the shapes by one per block, so a
    // flavour changes shape: flavour 0 has shape 0 at n = 1 and shape 1 at n = 9. n must be at
    // least 1, since 0 would make f negative.
    const int f = i % 8, toppingKind = i / 8, shape = (i + i / 8) % 4;
    const Rgb c = flavour(f);
    Top t{};
    // A brown swirl tower would read as something other than cream.
    const int piped = ((f == 2 || f == 6) && shape == 0) ? 1 : shape;
    // The swap to the cloud happens at n = 19 and n = 23: i is 18 and 22 there, and both (18 + 2)
    // % 4 and (22 + 2) % 4 are 0.
    switch (piped) {
    case 0: t = swirlTower(p, c); break;
    case 1: t = cloudDollop(p, c); break;
    case 2: t = spiralDome(p, c); break;
    default: t = meltingDome(p, c); break;
    }
    topping(p, toppingKind, t, f, n);
}

namespace {

void emitRange(Output& out, int first, int last) {
    for (int n = first; n <= last; ++n) {
        const Motif m = [=](const Pen& p) { cream::draw(p, n); };
        out.png(numbered("zl_cream_cream_", n), render(m, 92));
        out.png(numbered("sl_cream_cream_", n), renderFit(m, 62, 60));
    }
}

} // namespace

RESGEN_FAMILY("deco_creams_a") { emitRange(out, 1, 20); }
RESGEN_FAMILY("deco_creams_b") { emitRange(out, 21, 40); }
