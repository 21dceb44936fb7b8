// Toppings that float on a coffee: "sl_nyj_nyj_N" and "zl_nyj_nyj_N",
// N = 1..12. They sit in the cup opening (about 90 points across), so they
// are low and wide.
#include "families/deco_common.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

const Rgb kFoam = hex(0xfff6e6), kCocoa = hex(0x7a4a2a), kCaramel = hex(0xd98a32);

// A low mound of whipped cream; returns the y of its top.
double dollop(const Pen& p, Rgb c) {
    cairo_t* cr = p.cr;
    paintUnion(
        p,
        [&] {
            ellipse(cr, 0, 22, 46, 14);
            circle(cr, -24, 8, 18);
            circle(cr, 24, 8, 18);
            circle(cr, -6, -6, 22);
            circle(cr, 12, -4, 20);
            circle(cr, 0, -20, 14);
        },
        c, 0.5);
    // Without a new sub-path, cairo would draw a straight line from the current point to the start
    // of the arc. The two arcs are stroked together as creases in the cream.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -8, 6, 16, 0.15 * kPi, 0.6 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 14, 8, 14, 0.3 * kPi, 0.8 * kPi);
    p.line(shade(c, -0.18), 1.2, 0.6);
    // The highest circle really ends at -34. The value returned is 2 lower, and the toppings are
    // placed relative to it.
    return -32;
}

void drizzle(const Pen& p, Rgb c, double top) {
    cairo_t* cr = p.cr;
    auto path = [&] {
        cairo_move_to(cr, -36, top + 26);
        cairo_curve_to(cr, -28, top + 8, -18, top + 40, -8, top + 18);
        cairo_curve_to(cr, 0, top + 2, 8, top + 40, 18, top + 20);
        cairo_curve_to(cr, 26, top + 6, 32, top + 30, 38, top + 26);
    };
    path();
    p.line(pal::outline, 6.0, 0.9);
    path();
    p.line(c, 3.8);
}

void dust(const Pen& p, Rgb c, double top, int seed) {
    Rand r(seed);
    for (int i = 0; i < 70; ++i) {
        // Taking the square root of the random number spreads the specks evenly over the ellipse,
        // which is 30 by 16 in half axes, instead of bunching them at its centre.
        const double a = r.range(0, 2 * kPi), d = std::sqrt(r.next());
        dot(p, 30 * d * std::cos(a), top + 22 + 16 * d * std::sin(a), r.range(0.8, 1.6), c);
    }
}

// Here w and h are full sizes, and (x, y) is the centre about which the piece is turned. The
// corner radius follows the shorter side so that it fits whatever the proportions.
void marshmallow(const Pen& p, double x, double y, double w, double h, double angle, Rgb c) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundedRect(cr, -w / 2, -h / 2, w, h, std::min(w, h) * 0.35);
    p.paint(c, 0.5);
    ellipse(cr, 0, -h / 2 + 4, w / 2 - 3, 3);
    setColor(cr, shade(c, 0.5), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Flat milk foam with a picture poured into it.
void foamDisc(const Pen& p) {
    cairo_t* cr = p.cr;
    ellipse(p.cr, 0, 0, 46, 22);
    p.paint(kFoam, 0.3);
    ellipse(cr, 0, 0, 40, 18);
    p.line(shade(hex(0xc8935f), 0.3), 2.0, 0.8);
}

void foamHeart(const Pen& p) {
    cairo_t* cr = p.cr;
    foamDisc(p);
    cairo_save(cr);
    // Halving the height lays the heart flat on the foam, which is drawn as a wide ellipse. The
    // scale is undone before the fill; the path keeps its squashed shape.
    cairo_scale(cr, 1, 0.5);
    heart(cr, 0, 2, 50);
    cairo_restore(cr);
    setColor(cr, hex(0xb07848));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.5);
    // A smaller heart in foam colour over the brown one leaves only a brown outline band.
    heart(cr, 0, 2, 30);
    cairo_restore(cr);
    setColor(cr, kFoam);
    cairo_fill(cr);
}

void foamBear(const Pen& p) {
    cairo_t* cr = p.cr;
    foamDisc(p);
    const Rgb brown = hex(0xb07848);
    // Ears and head share one path and one fill, so no seam shows between them. The muzzle, eyes
    // and nose follow on top.
    ellipse(cr, -20, -10, 8, 5);
    ellipse(cr, 20, -10, 8, 5);
    ellipse(cr, 0, 2, 24, 13);
    setColor(cr, brown);
    cairo_fill(cr);
    ellipse(cr, 0, 6, 9, 5);
    setColor(cr, kFoam);
    cairo_fill(cr);
    dot(p, -9, -1, 2.4, pal::outline);
    dot(p, 9, -1, 2.4, pal::outline);
    ellipse(cr, 0, 4.5, 2.6, 1.8);
    setColor(cr, pal::outline);
    cairo_fill(cr);
}

void cinnamon(const Pen& p, double top) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, 10, top + 4);
    cairo_rotate(cr, 0.9);
    roundedRect(cr, -30, -5, 60, 10, 5);
    p.paint(shade(pal::caramel, -0.25), 0.2);
    cairo_move_to(cr, -26, 0);
    cairo_line_to(cr, 26, 0);
    p.line(shade(pal::caramel, -0.5), 1.2);
    // The rotation belongs to the stick alone; the eight-pointed star beside it is placed in the
    // untilted frame.
    cairo_restore(cr);
    star(cr, -18, top + 14, 11, 4, 8, 0, 0.3);
    p.paint(shade(pal::choc, 0.1), 0.2);
    circle(cr, -18, top + 14, 3);
    setColor(cr, shade(pal::caramel, 0.2));
    cairo_fill(cr);
}

void shavings(const Pen& p, double top) {
    Rand r(5);
    cairo_t* cr = p.cr;
    for (int i = 0; i < 9; ++i) {
        const double x = r.range(-26, 26), y = top + r.range(8, 30);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.range(0, kPi));
        cairo_new_sub_path(cr);
        // The arc covers 216 degrees and is left open, which gives a curl. It is drawn twice, dark
        // at 4.6 and coloured at 2.6, for a rim of 1 point. Curls 0, 3 and 6 are pale, the other
        // six cocoa.
        cairo_arc(cr, 0, 0, 3.6, 0, 1.2 * kPi);
        p.line(pal::outline, 4.6);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 3.6, 0, 1.2 * kPi);
        p.line(i % 3 ? kCocoa : kFoam, 2.6);
        cairo_restore(cr);
    }
}

void heartCookie(const Pen& p, double top) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, 4, top + 6);
    cairo_rotate(cr, 0.25);
    heart(cr, 0, 0, 34);
    p.paint(pal::caramel, 0.3);
    heart(cr, 0, 0, 24);
    p.paint(pal::pink, 0.4);
    cairo_restore(cr);
}

void pocky(const Pen& p, double top) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, 14, top);
    cairo_rotate(cr, 0.5);
    roundedRect(cr, -3.5, -24, 7, 48, 3.5);
    p.paint(pal::banana, 0.2);
    // The coating covers the first 34 of the stick's 48 units and is 2 wider, so the bare end
    // looks thinner.
    roundedRect(cr, -4.5, -24, 9, 34, 4.5);
    p.paint(kCocoa, 0.3);
    cairo_restore(cr);
    cherry(p, -8, top + 6, 9);
}

// Works in two steps. Numbers 4, 5, 7 and 8 bring their own base, so the first switch draws them
// and returns. The others get a mound of cream first, and the second switch puts a topping on it,
// placed from the height that dollop returns.
void draw(const Pen& p, int n) {
    switch (n) {
    case 7: foamHeart(p); return;
    case 8: foamBear(p); return;
    case 4: {
        marshmallow(p, -18, 10, 26, 22, -0.2, pal::pink);
        marshmallow(p, 16, 12, 26, 22, 0.25, pal::white);
        marshmallow(p, -2, -8, 26, 22, 0.1, shade(pal::pink, 0.4));
        return;
    }
    case 5: {
        const Rgb c[] = {pal::white, pal::sky, pal::lemon, pal::mint, pal::pink};
        const double xs[] = {-26, -4, 20, -14, 10}, ys[] = {14, 16, 12, -6, -4};
        // The three lower pieces come first and the two upper ones rest on them. The tilt goes
        // from -0.6 to 0.6 radians in steps of 0.3.
        for (int i = 0; i < 5; ++i) marshmallow(p, xs[i], ys[i], 18, 18, i * 0.3 - 0.6, shade(c[i], 0.3));
        return;
    }
    default: break;
    }
    const double top = dollop(p, n == 3 ? hex(0xfff0d8) : kFoam);
    switch (n) {
    case 1: dust(p, kCocoa, top, 1); break;
    case 2: drizzle(p, kCocoa, top + 8); break;
    case 3: drizzle(p, kCaramel, top + 8); break;
    case 6: cinnamon(p, top); break;
    case 9: shavings(p, top); break;
    case 10: {
        Rand r(10);
        for (int i = 0; i < 12; ++i)
            sprinkle(p, r.range(-28, 28), top + r.range(10, 34), 8, r.range(0, 180), candyColour(i));
        break;
    }
    case 11: heartCookie(p, top); break;
    // Takes 12, and would also take a number outside 1 to 12.
    default: pocky(p, top); break;
    }
}

} // namespace

RESGEN_FAMILY("deco_coffee_creams") {
    for (int n = 1; n <= 12; ++n) {
        // The lambda captures n by value, so each motif keeps its own number. The same motif is
        // then rendered twice, once under each name prefix, which makes 24 images in all.
        const Motif m = [=](const Pen& p) { draw(p, n); };
        out.png(numbered("zl_nyj_nyj_", n), render(m, 74));
        out.png(numbered("sl_nyj_nyj_", n), renderFit(m, 60, 60));
    }
}
