// Cakes and puddings: slices, tarts, rolls, jellies, flans, eclairs,
// birthday cakes and toffee apples.
#include "families/deco_candy_kinds.h"

#include <cmath>

namespace resgen::deco::candy {

using namespace resgen::style;

// Draws each cake or pudding in its own function, centred near the origin with y pointing down, in
// the colours of its Flavour. Most trace the body in a lambda and hand it to filled(), which clips
// icing, layers and drips to that shape and outlines it afterwards. Plates and sticks go down
// before the body, and toppings come after it because they stand outside the clip. The Flavour's v
// switches between two finishes. Toppings are placed by hand against the body's measurements, so
// changing a height means moving them too.
void cakeSlice(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto side = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -44, -6);
        cairo_line_to(cr, 40, -22);
        cairo_line_to(cr, 40, 26);
        cairo_line_to(cr, -44, 40);
        cairo_close_path(cr);
    };
    filled(
        p, side, f.a,
        [&] {
            for (int i = 0; i < 2; ++i) {
                const double y = 8 + i * 15;
                // The layers run 2 units past both sides, so the clip ends them flush with the
                // edge.
                cairo_move_to(cr, -46, y + 4);
                cairo_line_to(cr, 42, y - 10);
                p.line(f.b, 3.2);
            }
        },
        0.25);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -44, -6);
    cairo_line_to(cr, 40, -22);
    cairo_curve_to(cr, 30, -30, 0, -24, -44, -6);
    cairo_close_path(cr);
    p.paint(f.b, 0.5);
    // Beads climb 3.4 for every 17 across, close to the slope of the top edge, which rises 16 over
    // 84.
    for (int i = 0; i < 5; ++i) circle(cr, -34 + i * 17, -6 - i * 3.4, 4.5);
    p.paint(f.b, 0.3);
    if (f.v == 0) strawberry(p, 22, -30, 10);
    else cherry(p, 20, -30, 8);
}

void fruitTart(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto crust = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -46, 0);
        cairo_line_to(cr, 46, 0);
        cairo_line_to(cr, 36, 30);
        cairo_line_to(cr, -36, 30);
        cairo_close_path(cr);
    };
    filled(
        p, crust, pal::wood,
        [&] {
            for (int i = -5; i <= 5; ++i) {
                cairo_move_to(cr, i * 8, 2);
                cairo_line_to(cr, i * 6.5, 30);
            }
            p.line(shade(pal::wood, -0.3), 1.2, 0.8);
        },
        0.25);
    // Painted over the crust so the filling hides its straight top edge and the upper ends of the
    // flutes.
    ellipse(cr, 0, 0, 46, 10);
    p.paint(f.a, 0.4);
    if (f.v == 0) {
        strawberry(p, -20, -10, 11);
        strawberry(p, 18, -10, 11);
        blueberry(p, 0, -6, 7);
        blueberry(p, -36, -2, 6);
        blueberry(p, 36, -2, 6);
    } else {
        for (int i = 0; i < 5; ++i) {
            // Fruits are 16 apart but 18 wide, and each is painted on its own, so every one
            // overlaps the one to its left. Heights alternate between -6 and -11, starting low
            // with colour c.
            circle(cr, -32 + i * 16, -6 - (i % 2) * 5, 9);
            p.paint(i % 2 ? f.b : f.c, 0.5);
        }
        leafShape(p, 0, -14, 16, -110, pal::mint);
    }
}

void swissRoll(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto disc = [&] { circle(cr, 0, 0, 40); };
    filled(
        p, disc, f.b,
        [&] {
            for (int i = 0; i <= 240; ++i) {
                const double t = i / 240.0 * 4.6 * kPi, rr = 3 + t / (4.6 * kPi) * 34;
                const double x = rr * std::cos(t), y = rr * std::sin(t);
                if (i == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            p.line(f.a, 6.5);
            // Centred on the clip edge, this ring shows only its inner half, 3.5 wide, as the
            // outer crust.
            circle(cr, 0, 0, 40);
            p.line(shade(f.a, -0.25), 7);
        },
        0.3);
    if (f.v) {
        // Drops any path still pending, so the first tier of cream starts from an empty one.
        cairo_new_path(cr);
        creamSwirl(p, 0, -32, 34, 26, pal::white);
        strawberry(p, 0, -60, 8);
    }
}

void jelly(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    ellipse(cr, 0, 40, 44, 8);
    p.paint(pal::white, 0.3);
    auto mould = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -38, 38);
        cairo_curve_to(cr, -40, 20, -30, 6, -32, -12);
        cairo_curve_to(cr, -30, -28, -22, -34, 0, -34);
        cairo_curve_to(cr, 22, -34, 30, -28, 32, -12);
        cairo_curve_to(cr, 30, 6, 40, 20, 38, 38);
        cairo_close_path(cr);
    };
    Look l = p.look(0.6, 0.2);
    mould();
    l.alpha = 1.0;
    // Paints fill and outline together instead of going through filled(), so the streaks below lie
    // over the inner half of the outline.
    paint(cr, f.a, l);
    cairo_save(cr);
    mould();
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double x = -22 + i * 22;
        cairo_move_to(cr, x, -28);
        cairo_curve_to(cr, x - 3, 0, x + 3, 20, x, 40);
    }
    p.line(shade(f.a, 0.35), 2.4, 0.7);
    streak(cr, -22, -22, 24, 5, 0.6);
    // The clip has to end here, as the toppings rise above the mould's top at -34.
    cairo_restore(cr);
    if (f.v == 0) {
        creamSwirl(p, 0, -30, 30, 18, pal::white);
        cherry(p, 0, -50, 7);
    } else {
        strawberry(p, 0, -40, 9);
        leafShape(p, 6, -40, 14, -30, pal::mint);
    }
}

void pudding(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    ellipse(cr, 0, 38, 46, 9);
    p.paint(f.c, 0.3);
    auto body = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -36, 36);
        cairo_line_to(cr, -26, -16);
        cairo_curve_to(cr, -18, -22, 18, -22, 26, -16);
        cairo_line_to(cr, 36, 36);
        cairo_close_path(cr);
    };
    filled(
        p, body, f.a,
        [&] {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -40, -24);
            cairo_line_to(cr, 40, -24);
            cairo_line_to(cr, 40, -6);
            for (int i = 0; i <= 6; ++i) {
                // Traces the sauce's lower edge from right to left. Even points stay at -6 and odd
                // ones hang to 4, with 8 more for the middle: drips at x 20 and -20 end at 4, the
                // one at 0 ends at 12.
                const double x = 30 - i * 10;
                cairo_line_to(cr, x, (i % 2 ? 4 : -6) + (i == 3 ? 8 : 0));
            }
            cairo_line_to(cr, -40, -6);
            cairo_close_path(cr);
            setColor(cr, f.b);
            cairo_fill(cr);
            shine(cr, -14, -10, 6, 10, 0.5);
        },
        0.4);
    if (f.v == 0) {
        cuteFace(p, 0, 14, 30, true);
    } else {
        creamSwirl(p, 0, -16, 26, 16, pal::white);
        cherry(p, 0, -34, 7);
    }
}

void eclair(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // Tilts everything up to the restore by about 14 degrees, right end up, so glaze and toppings
    // can be laid out as if the bun were level.
    cairo_rotate(cr, -0.25);
    roundedRect(cr, -46, -10, 92, 30, 15);
    p.paint(pal::caramel, 0.3);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -44, -2);
    cairo_curve_to(cr, -44, -20, 44, -20, 44, -2);
    cairo_curve_to(cr, 36, 4, 30, 0, 24, 5);
    cairo_curve_to(cr, 14, 1, 4, 6, -4, 2);
    cairo_curve_to(cr, -14, 6, -24, 0, -32, 5);
    cairo_curve_to(cr, -38, 1, -42, 4, -44, -2);
    cairo_close_path(cr);
    p.paint(f.a, 0.55);
    if (f.v == 0) {
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, -34 + i * 13, -12);
            cairo_line_to(cr, -28 + i * 13, 0);
        }
        p.line(f.b, 2.2);
    } else {
        // The flat ellipse, 5 high about y -7, keeps the dots on the glaze; no clip holds them
        // there.
        dots(p, 0, -7, 34, 5, 12, 2.2, f.b, 51);
        strawberry(p, 4, -20, 8);
    }
    cairo_restore(cr);
}

void birthdayCake(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // Draws one layer of cake with its own icing. `w` is half the width and `top` the upper edge,
    // so the drips scale with the layer.
    auto tier = [&](double w, double top, double h) {
        auto body = [&] { roundedRect(cr, -w, top, 2 * w, h, 6); };
        filled(
            p, body, f.a,
            [&] {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, -w - 2, top - 2);
                cairo_line_to(cr, w + 2, top - 2);
                cairo_line_to(cr, w + 2, top + 6);
                for (int i = 0; i <= 6; ++i) {
                    // Seven points go from right to left in steps of a third of w. At w = 44 they
                    // are 44, 29.3, 14.7, 0 and so on, hanging alternately 6 and 14 below the top.
                    const double x = w - i * (2 * w / 6);
                    cairo_line_to(cr, x, top + (i % 2 ? 14 : 6));
                }
                cairo_close_path(cr);
                setColor(cr, f.b);
                cairo_fill(cr);
            },
            0.3);
    };
    tier(44, 6, 38);
    // Ends at y 8, 2 below the top of the lower layer, and is drawn second so that it stands in
    // front. The candle's foot at -20 meets its upper edge.
    tier(30, -20, 28);
    if (f.v == 0) {
        roundedRect(cr, -3.5, -46, 7, 26, 3);
        p.paint(f.c, 0.3);
        drop(cr, 0, -50, 5);
        p.paint(pal::lemon, 0.5);
    } else {
        for (int i = -1; i <= 1; ++i) cherry(p, i * 18, -26, 6);
    }
    // Unclipped, so the ranges do the work: centres stay between y 20 and 36, on the lower layer
    // and under its drips.
    dots(p, 0, 28, 36, 8, 8, 2.6, f.c, 41);
}

void candyApple(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // Goes first so that the apple, whose dip is at y -22, covers the lower end and the stick
    // seems to be pushed in.
    stick(p, 0, -54, -14, 3.2, pal::wood);
    auto apple = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -22);
        cairo_curve_to(cr, -20, -36, -48, -20, -40, 10);
        cairo_curve_to(cr, -34, 34, -14, 42, 0, 36);
        cairo_curve_to(cr, 14, 42, 34, 34, 40, 10);
        cairo_curve_to(cr, 48, -20, 20, -36, 0, -22);
        cairo_close_path(cr);
    };
    filled(
        p, apple, f.a,
        [&] {
            cairo_new_sub_path(cr);
            // Only the wavy upper edge of the dip is shaped with care; the corners at y 60 lie
            // well outside the apple and are clipped away.
            cairo_move_to(cr, -50, 12);
            cairo_curve_to(cr, -30, 20, -20, 8, -8, 18);
            cairo_curve_to(cr, 4, 8, 20, 22, 50, 10);
            cairo_line_to(cr, 50, 60);
            cairo_line_to(cr, -50, 60);
            cairo_close_path(cr);
            setColor(cr, f.b);
            cairo_fill(cr);
            // Here a nonzero v brings the sprinkles and 0 the plain dots, the reverse of the cake
            // pop.
            if (f.v) sprinkles(p, 0, 28, 30, 8, 10, 900);
            else dots(p, 0, 28, 30, 8, 14, 2.2, pal::cream, 93);
            shine(cr, -20, -14, 9, 12, 0.7);
        },
        0.5);
    leafShape(p, 3, -48, 16, -20, pal::leaf);
}

} // namespace resgen::deco::candy
