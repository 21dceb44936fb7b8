// Chocolates: bars, truffles, hearts, coins and dipped strawberries.
#include "families/deco_candy_kinds.h"

#include <cmath>

namespace resgen::deco::candy {

using namespace resgen::style;

// Bar and wrapper share one rotation of -0.2 radians, so they tilt as one piece. The bar goes
// first because the wrapper has to cover its lower end. Colour a is the chocolate, b the wrapper
// and c the band, and v picks a heart or a star.
void chocBar(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rotate(cr, -0.2);
    auto bar = [&] { roundedRect(cr, -26, -44, 52, 60, 5); };
    filled(
        p, bar, f.a,
        [&] {
            // Squares start at x -22 and 1 and at y -40, -21 and -2. At 21 by 17 they leave gaps
            // of 2, and the last row ends at 15, just inside the bar's edge at 16.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 2; ++c) {
                    roundedRect(cr, -22 + c * 23, -40 + r * 19, 21, 17, 3);
                    p.paint(shade(f.a, 0.08), 0.25);
                }
        },
        0.2);
    // The wrapper with its band round the lower half.
    auto wrap = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -28, 4);
        cairo_line_to(cr, -20, 0);
        cairo_line_to(cr, -12, 5);
        cairo_line_to(cr, -4, 0);
        cairo_line_to(cr, 4, 5);
        cairo_line_to(cr, 12, 0);
        cairo_line_to(cr, 20, 5);
        cairo_line_to(cr, 28, 1);
        cairo_line_to(cr, 28, 46);
        cairo_arc(cr, 24, 46, 4, 0, kPi / 2);
        cairo_line_to(cr, -24, 50);
        cairo_arc(cr, -24, 46, 4, kPi / 2, kPi);
        cairo_close_path(cr);
    };
    filled(
        p, wrap, f.b,
        [&] {
            // The band is 60 wide and the wrapper 56, so it overshoots both sides and leaves no
            // bare strip at the edges.
            cairo_rectangle(cr, -30, 20, 60, 12);
            setColor(cr, f.c);
            cairo_fill(cr);
            // Both branches only lay down a path; the white fill after them colours whichever was
            // chosen.
            if (f.v) heart(cr, 0, 26, 14);
            else star(cr, 0, 26, 8, 3.5, 5, 0, 0.4);
            setColor(cr, pal::white);
            cairo_fill(cr);
        },
        0.3);
    cairo_restore(cr);
}

// Drawn from back to front: paper cup, ball, topping. The ball spans y -42 to 30 and so hides the
// middle of the cup's rim at 6, and the topping is centred on the ball's top at -42.
void truffle(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto cup = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -42, 6);
        cairo_line_to(cr, 42, 6);
        cairo_line_to(cr, 32, 44);
        cairo_line_to(cr, -32, 44);
        cairo_close_path(cr);
    };
    filled(
        p, cup, f.c,
        [&] {
            for (int i = -3; i <= 3; ++i) {
                cairo_move_to(cr, i * 11.5, 6);
                cairo_line_to(cr, i * 9, 44);
            }
            p.line(shade(f.c, -0.3), 1.2, 0.8);
        },
        0.2);
    auto ball = [&] { circle(cr, 0, -6, 36); };
    filled(p, ball, f.a, [&] {
        if (f.v == 0) {
            for (int i = 0; i <= 8; ++i) {
                // The zigzag runs from x -36 to 36 in steps of 9, with y at -13 for even i and -31
                // for odd i. It is stroked once, after the loop.
                const double x = -36 + i * 9, y = -22 + (i % 2 ? -9 : 9);
                if (i == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            p.line(f.b, 3.2);
        } else {
            dots(p, 0, -6, 32, 32, 40, 2.4, f.b, 15, 1.0);
        }
        shine(cr, -14, -22, 10, 6, 0.5);
    });
    if (f.v == 0) cherry(p, 4, -42, 9);
    else {
        heart(cr, 0, -42, 18);
        p.paint(pal::pink, 0.3);
    }
}

void chocHeart(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto h = [&] { heart(cr, 0, 2, 90); };
    filled(p, h, f.a, [&] {
        heart(cr, 0, 2, 72);
        p.line(shade(f.a, 0.25), 2.0, 0.8);
        if (f.v == 0) {
            for (int i = 0; i < 5; ++i) {
                // Waves sit at y -18, -7, 4, 15 and 26. Each starts 6 below its y and ends 4 above
                // it, which makes the icing climb to the right.
                const double y = -18 + i * 11;
                cairo_move_to(cr, -44, y + 6);
                cairo_curve_to(cr, -20, y - 6, 0, y + 10, 44, y - 4);
            }
            p.line(f.b, 2.6);
        } else {
            sprinkles(p, 0, 0, 28, 18, 14, 200);
        }
        shine(cr, -20, -20, 10, 6, 0.45);
    });
    if (f.v == 0) bow(p, 18, -26, 13, f.c);
}

// Only v matters here: it picks the metal, the stamp and the side the front coin is on. The three
// colours of the Flavour are not read.
void chocCoin(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    const Rgb gold = f.v ? pal::steel : pal::lemon;
    // The front coin is centred on x and the back one on -x, so v 0 gives -8 and 8.
    const double x = f.v ? 10 : -8;
    circle(cr, -x, 10, 32);
    p.paint(shade(gold, -0.15), 0.3);
    auto coin = [&] { circle(cr, x, -6, 36); };
    filled(
        p, coin, gold,
        [&] {
            circle(cr, x, -6, 28);
            p.line(shade(gold, -0.3), 2.2, 0.8);
            if (f.v) heart(cr, x, -6, 26);
            else star(cr, x, -5, 17, 8, 5, 0, 0.35);
            p.paint(shade(gold, 0.25), 0.2);
            shine(cr, x - 16, -22, 10, 6, 0.8);
        },
        0.3);
}

void dippedStrawberry(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rotate(cr, f.v ? 0.3 : -0.3);
    auto berry = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 46);
        cairo_curve_to(cr, -40, 24, -40, -34, 0, -30);
        cairo_curve_to(cr, 40, -34, 40, 24, 0, 46);
        cairo_close_path(cr);
    };
    filled(
        p, berry, pal::cherry,
        [&] {
            // Seeds come before the coating, which then covers those that fall in the dipped part.
            dots(p, 0, -18, 26, 10, 12, 1.6, pal::lemon, 17);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -40, -2);
            cairo_curve_to(cr, -24, 8, -16, 2, -8, 10);
            cairo_curve_to(cr, 0, 4, 10, 12, 18, 4);
            cairo_curve_to(cr, 26, 10, 34, 0, 40, -2);
            // Below its wavy edge the coating is a plain box down to y 60, well past the berry's
            // tip at 46, so the whole lower end is covered.
            cairo_line_to(cr, 40, 60);
            cairo_line_to(cr, -40, 60);
            cairo_close_path(cr);
            p.paint(f.a, 0.4);
            if (f.v == 0) {
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, -30, 18 + i * 9);
                    cairo_line_to(cr, 30, 12 + i * 9);
                }
                p.line(f.b, 2.2);
            } else {
                sprinkles(p, 0, 24, 22, 12, 10, 300);
            }
        },
        0.4);
    // Leaves and stalk stick out above the berry, so they are painted after it, and before the
    // restore so that they share its tilt.
    star(cr, 0, -30, 18, 7, 5, 180, 0.5);
    p.paint(pal::leaf, 0.1);
    roundedRect(cr, -2.5, -46, 5, 14, 2.5);
    p.paint(shade(pal::leaf, -0.2), 0.0);
    cairo_restore(cr);
}

} // namespace resgen::deco::candy
