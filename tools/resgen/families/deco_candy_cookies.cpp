// Cookies and marshmallows.
#include "families/deco_candy_kinds.h"

#include <cmath>

namespace resgen::deco::candy {

using namespace resgen::style;

// The dough colour is fixed, and the Flavour only colours the icing (a) and the trimmings (b and
// c). Head and body are two sub-paths of one path, so a single paint call handles the whole
// figure.
void gingerbread(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    const Rgb dough = shade(pal::caramel, -0.1);
    cairo_new_sub_path(cr);
    circle(cr, 0, -30, 17);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -12, -16);
    cairo_line_to(cr, -36, -12);
    // Decreasing angles carry this arc round the left, through x -46, which rounds off the hand.
    // The feet and the other hand use the same call, and a plain cairo_arc would cut inwards
    // instead.
    cairo_arc_negative(cr, -38, -4, 8, -kPi / 2, kPi / 2);
    cairo_line_to(cr, -14, 2);
    cairo_line_to(cr, -24, 36);
    cairo_arc_negative(cr, -16, 40, 9, kPi, 0.2);
    cairo_line_to(cr, 0, 24);
    cairo_line_to(cr, 8, 42);
    cairo_arc_negative(cr, 16, 40, 9, kPi - 0.2, 0);
    cairo_line_to(cr, 14, 2);
    cairo_line_to(cr, 36, 4);
    cairo_arc_negative(cr, 38, -4, 8, kPi / 2, -kPi / 2);
    cairo_line_to(cr, 12, -16);
    cairo_close_path(cr);
    p.paint(dough, 0.3);
    // With s at -1 and then 1, the same numbers give mirrored squiggles for wrists and ankles. All
    // four are stroked together after the loop.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 34, -11);
        cairo_curve_to(cr, s * 38, -7, s * 34, -3, s * 38, 1);
        cairo_move_to(cr, s * 12, 40);
        cairo_curve_to(cr, s * 16, 36, s * 20, 44, s * 24, 40);
    }
    p.line(f.a, 2.2);
    if (f.v == 0) {
        for (int i = 0; i < 3; ++i) dot(p, 0, -4 + i * 10, 3.4, i == 1 ? f.b : f.c);
    } else {
        bow(p, 0, -12, 9, f.b);
        heart(cr, 0, 8, 14);
        p.paint(f.c, 0.3);
    }
    cuteFace(p, 0, -30, 30, true);
}

void cookie(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto disc = [&] { blob(cr, 0, 0, 44, 0.04, 9, 0.3); };
    filled(
        p, disc, f.a,
        [&] {
            Rand r(800 + f.v);
            for (int i = 0; i < 11; ++i) {
                // The square root spreads the chips evenly over the area instead of crowding them
                // in the middle. The limits give distances from about 5 to 32, so even a sweet of
                // radius 5.5 stays inside the cookie's 44.
                const double a = r.range(0, 2 * kPi), d = std::sqrt(r.range(0.02, 0.8)) * 36;
                const double x = d * std::cos(a), y = d * std::sin(a);
                if (f.v == 0) {
                    blob(cr, x, y, 4.5, 0.15, 3, a);
                    setColor(cr, pal::coffee);
                    cairo_fill(cr);
                } else {
                    circle(cr, x, y, 5.5);
                    p.paint(candyColour(i * 2 + 1), 0.5);
                }
            }
            dots(p, 0, 0, 36, 36, 14, 1.2, shade(f.a, -0.3), 801, 0.5);
        },
        0.3);
}

// Stacked from the bottom up: lower biscuit at y 10 to 30, filling at 2 to 14, upper biscuit at
// -14 to 6. Each layer overlaps the one before, so the filling shows only from 6 to 14. Swapping
// the calls would break the stack.
void sandwichCookie(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto biscuit = [&](double y) {
        auto path = [&] { roundedRect(cr, -42, y, 84, 20, 10); };
        filled(
            p, path, f.a,
            [&] {
                for (int i = 0; i < 7; ++i) circle(cr, -30 + i * 10, y + 10, 2.2);
                setColor(cr, shade(f.a, -0.35));
                cairo_fill(cr);
            },
            0.3);
    };
    biscuit(10);
    roundedRect(cr, -40, 2, 80, 12, 6);
    p.paint(f.b, 0.3);
    biscuit(-14);
    if (f.v) {
        heart(cr, 0, -4, 16);
        p.paint(f.c, 0.3);
    }
}

void icedCookie(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // The factor k scales one outline for both layers. At 0.8 the star's outer radius drops from
    // 50 to 40, which leaves a rim of bare cookie round the icing.
    auto shape = [&](double k) {
        if (f.v == 0) star(cr, 0, 4, 50 * k, 26 * k, 5, 0, 0.5);
        else blob(cr, 0, 0, 44 * k, 0.12, 6, 0.0);
    };
    shape(1.0);
    p.paint(pal::wood, 0.2);
    shape(0.8);
    p.paint(f.a, 0.5);
    shape(0.8);
    p.line(pal::white, 1.8, 0.9);
    if (f.v == 0) dots(p, 0, 4, 14, 14, 7, 2.6, f.b, 91);
    else {
        for (int i = 0; i < 6; ++i) {
            // Six petals sit 60 degrees apart at radius 16. They reach inwards to 12, so they stay
            // clear of the centre of radius 8.
            const double a = i * kPi / 3;
            circle(cr, 16 * std::cos(a), 16 * std::sin(a), 4);
        }
        setColor(cr, f.b);
        cairo_fill(cr);
        circle(cr, 0, 0, 8);
        p.paint(f.c, 0.4);
    }
}

void marshmallow(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // Here w and h are half sizes around the centre (x, y): 20 and 17 make a piece 40 wide and 34
    // high. Later pieces cover earlier ones.
    auto piece = [&](double x, double y, double w, double h, Rgb c) {
        auto side = [&] { roundedRect(cr, x - w, y - h, 2 * w, 2 * h, h * 0.6); };
        filled(
            p, side, c,
            [&] {
                ellipse(cr, x, y - h + 2, w * 0.85, h * 0.35);
                setColor(cr, shade(c, 0.4), 0.9);
                cairo_fill(cr);
            },
            0.3);
    };
    if (f.v == 0) {
        piece(-18, 20, 20, 17, f.a);
        piece(18, 22, 20, 17, f.b);
        piece(0, -12, 22, 18, f.c);
    } else {
        // The stick goes first so that both pieces seem threaded on it. They span y -36 to -4 and
        // -2 to 30, which leaves its ends bare.
        stick(p, 0, -50, 52, 3, pal::wood);
        piece(0, -20, 20, 16, f.a);
        piece(0, 14, 20, 16, f.b);
        cuteFace(p, 0, -18, 26, true);
    }
}

} // namespace resgen::deco::candy
