// Boiled sweets, lollipops and canes.
#include "families/deco_candy_kinds.h"

#include <cmath>

namespace resgen::deco::candy {

using namespace resgen::style;

// The twisted ends are painted first, in c, and the body goes over them. They start at x 20 on
// either side, inside the body's half width of 27, so the joins are hidden.
void wrapped(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, side * 20, -6);
        cairo_curve_to(cr, side * 32, -10, side * 40, -24, side * 48, -22);
        cairo_curve_to(cr, side * 44, -12, side * 50, -4, side * 46, 0);
        cairo_curve_to(cr, side * 50, 4, side * 44, 12, side * 48, 22);
        cairo_curve_to(cr, side * 40, 24, side * 32, 10, side * 20, 6);
        cairo_close_path(cr);
        p.paint(f.c, 0.3);
        cairo_move_to(cr, side * 30, -6);
        cairo_line_to(cr, side * 42, -14);
        cairo_move_to(cr, side * 30, 6);
        cairo_line_to(cr, side * 42, 14);
        p.line(shade(f.c, -0.3), 1.2, 0.7);
    }
    auto body = [&] { ellipse(cr, 0, 0, 27, 23); };
    filled(p, body, f.a, [&] {
        // Stripes for v 0, dots for 1, and a star for other values.
        if (f.v == 0) stripes(p, 14, 6, 35, f.b, 0.9);
        else if (f.v == 1) dots(p, 0, 0, 24, 20, 9, 4, f.b, 40 + f.v);
        else {
            star(cr, 0, 1, 14, 6.5, 5, 0, 0.4);
            p.paint(f.b, 0.3);
        }
        shine(cr, -10, -10, 10, 6, 0.7);
    });
}

void swirlPop(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    stick(p, 0, 8, 52);
    const double cy = -12, r = 34;
    auto disc = [&] { circle(cr, 0, cy, r); };
    filled(p, disc, f.a, [&] {
        for (int i = 0; i <= 200; ++i) {
            // A spiral: the angle t runs to 5.2 pi, or 2.6 turns, while the radius grows in step
            // with it to 1.05 r. That is 35.7 against the disc's 34, so the line runs off the edge
            // instead of stopping short. Adding v to the angle turns the whole swirl by v radians.
            const double t = i / 200.0 * 5.2 * kPi, rr = t / (5.2 * kPi) * r * 1.05;
            const double x = rr * std::cos(t + f.v), y = cy + rr * std::sin(t + f.v);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        p.line(f.b, r * p.ptsPerUnit * 0.2);
        shine(cr, -12, cy - 13, 12, 8, 0.7);
    });
    if (f.v == 1) bow(p, 0, 26, 13, f.c);
}

void rainbowPop(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    stick(p, 0, 4, 52, 3.5, f.v ? pal::white : pal::cream);
    auto disc = [&] { blob(cr, 0, -14, 36, f.v ? 0.06 : 0.0, 8); };
    filled(p, disc, f.a, [&] {
        for (int i = 0; i < 5; ++i) {
            // Radii are 36, 29, 22, 15 and 8, largest first, so each circle leaves a ring of the
            // one below it. Odd rings take b; even ones take palette entries 0, 2 and 4 for v 0,
            // or 5, 7 and 9 for v 1.
            circle(cr, 0, -14, 36 - i * 7);
            setColor(cr, i % 2 ? f.b : candyColour(f.v * 5 + i));
            cairo_fill(cr);
        }
        heart(cr, 0, -14, 16);
        p.paint(pal::white, 0.0);
        shine(cr, -13, -27, 11, 7, 0.75);
    });
    if (f.v) bow(p, 0, 24, 12, f.c);
}

void heartCandy(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    heart(cr, 0, 2, 92);
    p.paint(f.a, 0.55);
    heart(cr, 0, 2, 70);
    p.line(shade(f.a, 0.5), 2.0, 0.8);
    if (f.v == 0) cuteFace(p, 0, 2, 40);
    else dots(p, 0, 4, 26, 18, 12, 2.6, f.b, 70, 0.95);
}

void starCandy(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    star(cr, 0, 4, 50, 25, 5, 0, 0.45);
    p.paint(f.a, 0.5);
    // Both radii shrink by the same factor, 0.76, so the line follows the edge of the sweet at an
    // even inset.
    star(cr, 0, 4, 38, 19, 5, 0, 0.45);
    p.line(shade(f.a, 0.5), 1.6, 0.8);
    if (f.v == 0) cuteFace(p, 0, 8, 34);
    else {
        star(cr, 0, 6, 15, 7, 5, 0, 0.4);
        p.paint(f.b, 0.3);
    }
}

void candyCane(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto path = [&] {
        cairo_move_to(cr, 10, 46);
        cairo_line_to(cr, 10, -18);
        // Decreasing angles take the hook over the top, from (10, -18) through y -34 to (-22,
        // -18).
        cairo_arc_negative(cr, -6, -18, 16, 0, kPi);
        cairo_line_to(cr, -22, -10);
    };
    const double wPts = 14 * p.ptsPerUnit;
    path();
    p.line(pal::outline, wPts + 4);
    path();
    p.line(pal::white, wPts);
    path();
    cairo_save(cr);
    const double dash[] = {p.w(4.5), p.w(4.5)};
    cairo_set_dash(cr, dash, 2, 0);
    // Butt caps keep the stripes at the dash length. Round or square caps would add half the line
    // width to both ends of each dash and close the gaps, since the line is far wider than they
    // are.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, f.a);
    cairo_set_line_width(cr, p.w(wPts));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 6, 40);
    cairo_line_to(cr, 6, -18);
    p.line(pal::white, wPts * 0.18, 0.7);
    if (f.v) bow(p, 10, 8, 14, f.c);
}

void peppermint(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto disc = [&] { circle(cr, 0, 0, 36); };
    for (int side = -1; side <= 1; side += 2) {
        // The wrapper ends begin at x 30, inside the disc's radius of 36, so the disc drawn later
        // covers their inner edge.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, side * 30, -8);
        cairo_line_to(cr, side * 50, -18);
        cairo_line_to(cr, side * 50, 18);
        cairo_line_to(cr, side * 30, 8);
        cairo_close_path(cr);
        Look l = p.look(0.5);
        l.alpha = 0.75;
        paint(cr, pal::glass, l);
    }
    filled(p, disc, pal::white, [&] {
        const int n = f.v ? 6 : 8;
        for (int i = 0; i < n; ++i) {
            // Each blade fills half of its share of the circle: with n = 8 a share is 45 degrees
            // and the blade 22.5. Its second edge is the first one turned by pi / n, so blades and
            // gaps match. The outer arc has radius 40, past the disc's 36, so the colour reaches
            // the rim.
            const double a0 = i * 2 * kPi / n;
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 14 * std::cos(a0 + 0.6), 14 * std::sin(a0 + 0.6), 30 * std::cos(a0 + 0.3),
                           30 * std::sin(a0 + 0.3), 40 * std::cos(a0), 40 * std::sin(a0));
            cairo_arc(cr, 0, 0, 40, a0, a0 + kPi / n);
            cairo_curve_to(cr, 30 * std::cos(a0 + kPi / n + 0.3), 30 * std::sin(a0 + kPi / n + 0.3),
                           14 * std::cos(a0 + kPi / n + 0.6), 14 * std::sin(a0 + kPi / n + 0.6), 0, 0);
            cairo_close_path(cr);
        }
        setColor(cr, f.a);
        cairo_fill(cr);
        circle(cr, 0, 0, 7);
        setColor(cr, f.b);
        cairo_fill(cr);
        shine(cr, -13, -14, 11, 7, 0.75);
    });
}

void rockCandy(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    stick(p, 0, -52, 50, 3.5, pal::wood);
    Rand r(300 + f.v);
    for (int i = 0; i < 11; ++i) {
        // Crystals step down the stick by 6.4 from y -34 to 30, to the left for even i and to the
        // right for odd.
        const double y = -34 + i * 6.4, x = (i % 2 ? 1 : -1) * r.range(7, 14);
        // Largest in the middle: s is 15 at i = 5 and falls to 11 at both ends.
        const double s = 15 - std::abs(i - 5.0) * 0.8;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.range(-0.6, 0.6));
        roundedRect(cr, -s, -s * 0.8, 2 * s, 1.6 * s, 3);
        // Cairo stores path points already transformed, so the tilted outline survives this
        // restore and the paint call runs without the rotation.
        cairo_restore(cr);
        p.paint(i % 3 == 0 ? f.b : f.a, 0.6);
    }
    dots(p, 0, -2, 22, 30, 14, 1.8, pal::white, 31 + f.v, 0.9);
}

} // namespace resgen::deco::candy
