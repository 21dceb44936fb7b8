// Little ornaments stamped onto an ice pop: "sl_zsp_zsp_N" and "zl_zsp_zsp_N",
// N = 1..50: ten kinds (sprinkles, sugar pearls, stars, hearts, drizzle,
// faces, chocolate chips, candy buttons, bows, flowers) in five colourings.
#include "families/deco_common.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

// The kind changes with each number and the colouring only after ten, because draw takes the
// remainder by this value for one and the quotient for the other.
constexpr int kKinds = 10;

// Colour sets: rainbow, strawberry, ocean, chocolate, pastel.
Rgb setColour(int set, int i) {
    static const Rgb sets[5][4] = {
        {pal::cherry, pal::lemon, pal::sky, pal::lime},   {pal::pink, pal::white, pal::cherry, pal::peach},
        {pal::sky, pal::white, pal::blue, pal::teal},     {pal::choc, pal::milk, pal::caramel, hex(0x4a2a1a)},
        {pal::lilac, pal::mint, pal::peach, pal::banana},
    };
    // The double modulo keeps i in 0..3 even when it is negative: i = -1 gives (-1 + 4) % 4 = 3.
    // The set index has no such step, so set must be zero or more.
    return sets[set % 5][((i % 4) + 4) % 4];
}

// Points scattered evenly over a disc, the same for a given seed.
template <typename F>
void scatter(int seed, int count, double radius, F each) {
    // A fresh generator per call makes the layout repeat exactly. Each round draws the angle
    // jitter first and then lends the same generator to the callback, so a callback that draws one
    // more number moves later points.
    Rand r(seed);
    for (int i = 0; i < count; ++i) {
        const double a = i * 2.39996 + r.range(-0.3, 0.3);
        // The square root gives each point an equal share of the disc's area instead of crowding
        // the middle. With 16 points and radius 42, the first lies about 7.4 from the centre and
        // the last about 41.3; the shapes themselves may reach past the radius.
        const double d = radius * std::sqrt((i + 0.5) / count);
        each(i, d * std::cos(a), d * std::sin(a), r);
    }
}

void sprinkles(const Pen& p, int v) {
    scatter(100 + v, 16, 42,
            [&](int i, double x, double y, Rand& r) { sprinkle(p, x, y, 16, r.range(0, 180), setColour(v, i)); });
}

void pearls(const Pen& p, int v) {
    scatter(200 + v, 13, 40, [&](int i, double x, double y, Rand& r) {
        const double rad = r.range(6, 9);
        circle(p.cr, x, y, rad);
        p.paint(setColour(v, i), 0.0);
        shine(p.cr, x - rad * 0.35, y - rad * 0.35, rad * 0.35, rad * 0.25, 0.9);
    });
}

void stars(const Pen& p, int v) {
    scatter(300 + v, 7, 38, [&](int i, double x, double y, Rand& r) {
        star(p.cr, x, y, r.range(12, 16), 6, 5, r.range(0, 60), 0.45);
        p.paint(setColour(v, i + 1), 0.4);
    });
}

void hearts(const Pen& p, int v) {
    scatter(400 + v, 7, 38, [&](int i, double x, double y, Rand& r) {
        cairo_save(p.cr);
        // Moving the origin before rotating tilts the heart about its own middle; the other order
        // would swing it round the centre of the disc.
        cairo_translate(p.cr, x, y);
        cairo_rotate(p.cr, r.range(-0.5, 0.5));
        heart(p.cr, 0, 0, r.range(20, 28));
        p.paint(setColour(v, i + 2), 0.4);
        cairo_restore(p.cr);
    });
}

void drizzleLines(const Pen& p, int v) {
    static const Rgb c[] = {pal::choc, pal::milk, pal::pink, pal::caramel, pal::mint};
    cairo_t* cr = p.cr;
    auto path = [&] {
        for (int k = 0; k < 3; ++k) {
            const double y = -30 + k * 30;
            cairo_move_to(cr, -44, y);
            cairo_curve_to(cr, -24, y - 16, -16, y + 16, 0, y);
            cairo_curve_to(cr, 16, y - 16, 24, y + 16, 44, y);
        }
    };
    // The wide dark pass goes down first and the 5.0 colour pass over it, which leaves a rim of
    // (7.4 - 5.0) / 2 = 1.2 on each side.
    path();
    p.line(pal::outline, 7.4, 0.9);
    path();
    p.line(c[v], 5.0);
    path();
    cairo_save(cr);
    // Cairo transforms points as they are added and a restore does not undo the path, so this copy
    // stays shifted after the restore below.
    cairo_translate(cr, -1.2, -1.4);
    path();
    cairo_restore(cr);
    p.line(shade(c[v], 0.5), 1.2, 0.6);
}

void face(const Pen& p, int v) {
    cairo_t* cr = p.cr;
    const Rgb ink = shade(pal::outline, -0.2);
    // The pupil and glint offsets grow with r but are not mirrored for the left eye, so both eyes
    // look the same way.
    auto eye = [&](double x, double r) {
        circle(cr, x, -10, r);
        p.paint(pal::white, 0.0);
        dot(p, x + r * 0.2, -10 + r * 0.15, r * 0.55, ink);
        dot(p, x + r * 0.35, -10 - r * 0.1, r * 0.18, pal::white);
    };
    switch (v) {
    case 0: // big happy eyes and a grin
        eye(-20, 13);
        eye(20, 13);
        cairo_new_sub_path(cr);
        // With y pointing down, angles between 0 and pi pass through the bottom, so this arc sags
        // and closing it makes an open mouth. The wink uses angles beyond pi and arches upwards.
        cairo_arc(cr, 0, 14, 14, 0.1 * kPi, 0.9 * kPi);
        cairo_close_path(cr);
        p.paint(pal::cherry, 0.0);
        break;
    case 1: // wink
        eye(-20, 12);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 20, -8, 9, 1.15 * kPi, 1.85 * kPi);
        p.line(ink, 3.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 12, 10, 0.15 * kPi, 0.85 * kPi);
        p.line(ink, 3.0);
        break;
    case 2: // surprised
        eye(-18, 11);
        eye(18, 11);
        ellipse(cr, 0, 20, 7, 9);
        p.paint(pal::cherry, 0.0);
        break;
    case 3: // tongue out
        eye(-20, 11);
        eye(20, 11);
        cairo_move_to(cr, -12, 12);
        cairo_line_to(cr, 12, 12);
        p.line(ink, 3.0);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -6, 12);
        cairo_line_to(cr, 6, 12);
        // The arc starts at (6, 18), so cairo joins it to (6, 12) with a straight side, and the
        // tongue hangs from the mouth line down to y = 24.
        cairo_arc(cr, 0, 18, 6, 0, kPi);
        cairo_close_path(cr);
        p.paint(pal::pink, 0.0);
        break;
    default: // sleepy
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, s * 18, -12, 9, 0.1 * kPi, 0.9 * kPi);
            p.line(ink, 3.0);
        }
        circle(cr, 0, 14, 5);
        p.paint(pal::cherry, 0.0);
        break;
    }
    // Blush.
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 34, 8, 8, 5);
        setColor(cr, pal::cherry, 0.35);
        cairo_fill(cr);
    }
}

void chips(const Pen& p, int v) {
    static const Rgb c[] = {pal::choc, pal::milk, hex(0x4a2a1a), pal::caramel, pal::pink};
    scatter(600 + v, 9, 38, [&](int i, double x, double y, Rand& r) {
        cairo_t* cr = p.cr;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.range(-0.4, 0.4));
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -10);
        cairo_curve_to(cr, 3, -4, 9, 2, 9, 6);
        cairo_curve_to(cr, 9, 10, -9, 10, -9, 6);
        cairo_curve_to(cr, -9, 2, -3, -4, 0, -10);
        cairo_close_path(cr);
        // The chips with i = 2, 5 and 8 are lightened, except in colouring 1, which stays uniform.
        p.paint(i % 3 == 2 && v != 1 ? shade(c[v], 0.25) : c[v], 0.4);
        cairo_restore(cr);
    });
}

void buttons(const Pen& p, int v) {
    scatter(700 + v, 7, 36, [&](int i, double x, double y, Rand&) {
        ellipse(p.cr, x, y, 12, 10);
        p.paint(candyColour(i + v * 2), 0.5);
        ellipse(p.cr, x, y - 1, 7, 5);
        p.line(shade(candyColour(i + v * 2), 0.45), 1.2, 0.8);
    });
}

void bow(const Pen& p, int v) {
    static const Rgb c[] = {pal::cherry, pal::pink, pal::sky, pal::lemon, pal::grape};
    cairo_t* cr = p.cr;
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s * 6, 8);
        cairo_line_to(cr, s * 18, 40);
        cairo_line_to(cr, s * 28, 34);
        cairo_line_to(cr, s * 12, 4);
        cairo_close_path(cr);
        p.paint(shade(c[v], -0.1), 0.2);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * 20, -30, s * 48, -24, s * 44, 0);
        cairo_curve_to(cr, s * 48, 22, s * 20, 26, 0, 0);
        cairo_close_path(cr);
        p.paint(c[v], 0.45);
    }
    if (v % 2 == 0) {
        for (int s = -1; s <= 1; s += 2) {
            dot(p, s * 26, -6, 4, pal::white);
            dot(p, s * 34, 8, 3, pal::white);
        }
    }
    // The knot comes last because it hides the point at (0, 0) where both loops meet.
    ellipse(cr, 0, 0, 9, 11);
    p.paint(shade(c[v], 0.15), 0.4);
}

void flowers(const Pen& p, int v) {
    scatter(900 + v, 5, 32, [&](int i, double x, double y, Rand& r) {
        const double s = r.range(10, 13);
        const Rgb c = setColour(v, i);
        paintUnion(
            p,
            [&] {
                for (int k = 0; k < 5; ++k) {
                    // Adding i radians turns each flower differently. Petals of radius 0.6 s
                    // centred 0.8 s out leave a gap of 0.2 s in the middle, which the 0.4 s centre
                    // covers.
                    const double a = k * 2 * kPi / 5 + i;
                    circle(p.cr, x + s * 0.8 * std::cos(a), y + s * 0.8 * std::sin(a), s * 0.6);
                }
            },
            c);
        circle(p.cr, x, y, s * 0.4);
        p.paint(pal::lemon, 0.3);
    });
}

void draw(const Pen& p, int n) {
    // n = 23 gives kind 2 and v = 2, stars in the ocean colours. Keep n within 1..50: several
    // painters use v directly as an index into five entries.
    const int kind = (n - 1) % kKinds, v = (n - 1) / kKinds;
    switch (kind) {
    case 0: sprinkles(p, v); break;
    case 1: pearls(p, v); break;
    case 2: stars(p, v); break;
    case 3: hearts(p, v); break;
    case 4: drizzleLines(p, v); break;
    case 5: face(p, v); break;
    case 6: chips(p, v); break;
    case 7: buttons(p, v); break;
    case 8: bow(p, v); break;
    default: flowers(p, v); break;
    }
}

void emitRange(Output& out, int first, int last) {
    for (int n = first; n <= last; ++n) {
        const Motif m = [=](const Pen& p) { draw(p, n); };
        out.png(numbered("zl_zsp_zsp_", n), render(m, 56));
        out.png(numbered("sl_zsp_zsp_", n), renderFit(m, 58, 60));
    }
}

} // namespace

RESGEN_FAMILY("deco_ornaments_a") { emitRange(out, 1, 25); }
RESGEN_FAMILY("deco_ornaments_b") { emitRange(out, 26, 50); }
