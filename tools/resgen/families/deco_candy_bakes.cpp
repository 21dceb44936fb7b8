// Little bakes: cupcakes, doughnuts, macarons, meringues and cake pops.
#include "families/deco_candy_kinds.h"

#include <cmath>

namespace resgen::deco::candy {

using namespace resgen::style;

// Draws one sweet per function around the origin of the Pen's cairo context, with y pointing down
// and nearly everything within about 55 units. The Flavour supplies the colours, and its v picks
// between two decorations. Parts are painted from back to front, so the order of calls decides
// what covers what. Where detail must stop at an edge, a lambda traces the shape and filled()
// replays it to fill, clip and outline. Scattered decorations use fixed seeds, so a sweet looks
// the same each time it is drawn.
void cupcake(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto cup = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -34, 8);
        cairo_line_to(cr, 34, 8);
        cairo_line_to(cr, 26, 48);
        cairo_line_to(cr, -26, 48);
        cairo_close_path(cr);
    };
    filled(
        p, cup, f.c,
        [&] {
            for (int i = -3; i <= 3; ++i) {
                cairo_move_to(cr, i * 9.5, 8);
                cairo_line_to(cr, i * 7.5, 48);
            }
            p.line(shade(f.c, -0.3), 1.2, 0.8);
        },
        0.2);
    if (f.v == 0) {
        // The base at 14 lies below the paper's top edge at 8 and hides it; the peak comes to 14 -
        // 52 = -38, just under the cherry at -40.
        creamSwirl(p, 0, 14, 76, 52, f.a);
        sprinkles(p, 0, -10, 22, 16, 10, 500);
        cherry(p, 2, -40, 8);
    } else {
        blob(cr, 0, -6, 36, 0.06, 9);
        p.paint(f.a, 0.5);
        dots(p, 0, -8, 28, 18, 14, 2.4, f.b, 23);
        star(cr, 0, -38, 16, 7, 5, 0, 0.4);
        p.paint(pal::lemon, 0.4);
    }
}

void donut(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    circle(cr, 0, 0, 46);
    circle(cr, 0, 0, 13);
    // Both circles are in one path, so under this rule the inner one becomes the hole. The rule
    // stays set on the context until it is put back below.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.paint(pal::caramel, 0.3);
    if (f.v == 0) {
        blob(cr, 0, 0, 38, 0.08, 7, 0.5);
    } else {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 40, kPi * 0.9, kPi * 2.1);
        // Walks back from right to left in six steps, giving the icing a dripping lower edge. Even
        // points sit at radius 24, odd ones at 30 and 6 lower: i = 3 is at the top, angle 1.5 pi,
        // and lands on (0, -24).
        for (int i = 0; i <= 6; ++i) {
            const double a = kPi * 2.1 - i * kPi * 1.2 / 6;
            const double rr = i % 2 ? 30 : 24;
            cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a) + (i % 2 ? 6 : 0));
        }
        cairo_close_path(cr);
    }
    circle(cr, 0, 0, 18);
    p.paint(f.a, 0.55);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (f.v == 0) {
        Rand r(900);
        for (int i = 0; i < 16; ++i) {
            // The jitter of 0.15 is under half the step of 0.39 radians, so neighbours keep their
            // order round the ring.
            const double a = i * 2 * kPi / 16 + r.range(-0.15, 0.15), rr = r.range(23, 32);
            sprinkle(p, rr * std::cos(a), rr * std::sin(a), 9, r.range(0, 180), candyColour(i));
        }
    } else {
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, -36 + i * 4, -22 + i * 4);
            cairo_line_to(cr, 20 + i * 4, -36 + i * 4);
        }
        p.line(f.b, 2.2, 0.95);
    }
}

void macaron(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    roundedRect(cr, -40, 8, 80, 22, 11);
    p.paint(shade(f.a, -0.05), 0.2);
    roundedRect(cr, -42, -2, 84, 14, 7);
    p.paint(f.b, 0.3);
    if (f.v) {
        for (int i = 0; i < 4; ++i) circle(cr, -30 + i * 20, 5, 5.5);
        p.paint(pal::cherry, 0.3);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -42, -2);
    cairo_curve_to(cr, -42, -34, 42, -34, 42, -2);
    cairo_close_path(cr);
    p.paint(f.a, 0.6);
    for (int i = 0; i < 9; ++i) circle(cr, -36 + i * 9, -2, 3.2);
    setColor(cr, shade(f.a, -0.12));
    cairo_fill(cr);
    if (f.v == 0) {
        cairo_move_to(cr, -22, -16);
        cairo_curve_to(cr, -10, -24, 8, -10, 22, -18);
        p.line(f.c, 2.4);
    }
}

void meringue(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // A piped kiss: a wide foot rising to a curled tip, with swirl ridges.
    auto kiss = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -44, 34);
        cairo_curve_to(cr, -50, 8, -30, -4, -20, -14);
        cairo_curve_to(cr, -10, -26, -4, -40, 4, -50);
        cairo_curve_to(cr, 8, -44, 6, -36, 10, -28);
        cairo_curve_to(cr, 24, -14, 50, 6, 44, 34);
        cairo_curve_to(cr, 24, 44, -24, 44, -44, 34);
        cairo_close_path(cr);
    };
    filled(
        p, kiss, f.a,
        [&] {
            for (int i = 0; i < 4; ++i) {
                // Ridges rise 15 and narrow by 9 a side each time, from 42 at y 26 to 15 at y -19,
                // following the taper.
                const double y = 26 - i * 15, w = 42 - i * 9;
                cairo_move_to(cr, -w, y + 2);
                cairo_curve_to(cr, -w * 0.4, y - 10, w * 0.4, y + 8, w, y - 6);
            }
            p.line(f.b, 2.2, 0.85);
            if (f.v) dots(p, 0, 6, 30, 22, 12, 2.4, f.c, 61);
            shine(cr, -18, -4, 7, 11, 0.6);
        },
        0.45);
}

void cakePop(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // The ball reaches down to y 16 and hides the upper end of the stick, so this must come first.
    stick(p, 0, 0, 52, 3.5, pal::white);
    auto ball = [&] { circle(cr, 0, -16, 32); };
    filled(p, ball, f.b, [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -34, -12);
        for (int i = 0; i <= 8; ++i) {
            const double x = -34 + i * 8.5, y = -12 + (i % 2 ? 10 : 2);
            cairo_line_to(cr, x, y);
        }
        // The coating overshoots the ball at the top and sides; the clip in filled() cuts it to
        // the round edge.
        cairo_line_to(cr, 34, -60);
        cairo_line_to(cr, -34, -60);
        cairo_close_path(cr);
        setColor(cr, f.a);
        cairo_fill(cr);
        if (f.v == 0) sprinkles(p, 0, -30, 22, 12, 10, 700);
        else dots(p, 0, -30, 22, 12, 10, 2.4, f.c, 71);
        shine(cr, -12, -32, 9, 6, 0.7);
    });
    if (f.v) bow(p, 0, 16, 12, f.c);
}

} // namespace resgen::deco::candy
