// Fruit pieces for juice glasses and ice cream: "sl_sgt_sgt_N" and
// "zl_sgt_sgt_N", N = 1..20, each a different fruit or cut.
#include "families/deco_fruit_motifs.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

// len is the full length and the width is 0.64 of it, so len 5 gives a seed 3.2 by 5. At a = 0 it
// stands upright; a is in radians and turns it clockwise on screen. The transform is undone on
// return.
void seed(const Pen& p, double x, double y, double a, double len, Rgb c) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, len * 0.32, len * 0.5);
    setColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The wheel is layered from the outside in: rind to radius 46, pith to 40 in a pale tint of the
// flesh, segments to 36. The pith shows wherever the segments leave it bare.
void citrusWheel(const Pen& p, Rgb rind, Rgb flesh) {
    cairo_t* cr = p.cr;
    circle(cr, 0, 0, 46);
    p.paint(rind, 0.3);
    circle(cr, 0, 0, 40);
    setColor(cr, shade(flesh, 0.75));
    cairo_fill(cr);
    const int n = 10;
    for (int i = 0; i < n; ++i) {
        // Each of the ten segments loses 0.07 rad at both ends, so neighbours stand 0.14 rad
        // apart, about 5 units at the outer edge. The first runs from 0.07 to 0.558.
        const double a0 = i * 2 * kPi / n + 0.07, a1 = (i + 1) * 2 * kPi / n - 0.07;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 36, a0, a1);
        // The tip stops 4 units from the centre, on the segment's middle angle, which leaves a
        // small hub of pith.
        cairo_line_to(cr, 4 * std::cos((a0 + a1) / 2), 4 * std::sin((a0 + a1) / 2));
        cairo_close_path(cr);
        Look l = p.look(0.25, 0.1);
        l.line = 0;
        paint(cr, flesh, l);
    }
    shine(cr, -16, -18, 14, 8, 0.5);
    circle(cr, 0, 0, 40);
    p.stroke(1.0, shade(rind, -0.2));
}

void strawberry(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 46);
    cairo_curve_to(cr, -30, 36, -44, 6, -40, -14);
    cairo_curve_to(cr, -36, -34, 36, -34, 40, -14);
    cairo_curve_to(cr, 44, 6, 30, 36, 0, 46);
    cairo_close_path(cr);
    p.paint(pal::cherry, 0.5);
    Rand r(7);
    for (int row = 0; row < 5; ++row)
        for (int k = -3; k <= 3; ++k) {
            // Odd rows are shifted by half a step, and the limit shrinks with the taper of the
            // fruit. Row 0 keeps all seven seeds, as 33 is within 36; row 4 keeps only -11, 0 and
            // 11, as 22 is beyond 16.
            const double y = -12 + row * 12, x = k * 11 + (row % 2) * 5.5;
            const double lim = 36 - row * 5;
            if (std::abs(x) > lim) continue;
            seed(p, x, y, 0.2 * k, 5, pal::lemon);
        }
    // Leaf angles are in degrees, unlike those of seed. The five go from -160 to -20 in steps of
    // 35, evenly spread about -90, which is straight up.
    for (int i = 0; i < 5; ++i) leafShape(p, 0, -28, 26, -180 + 20 + i * 35, pal::leaf);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 2, -44);
    p.line(pal::outline, 5.0);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 2, -44);
    p.line(pal::leaf, 2.6);
}

void kiwi(const Pen& p) {
    cairo_t* cr = p.cr;
    ellipse(cr, 0, 0, 46, 42);
    p.paint(shade(pal::choc, 0.2), 0.2);
    ellipse(cr, 0, 0, 41, 37);
    setColor(cr, pal::lime);
    cairo_fill(cr);
    ellipse(cr, 0, 0, 41, 37);
    cairo_save(cr);
    cairo_clip(cr);
    shine(cr, 0, 0, 40, 36, 0.35);
    cairo_restore(cr);
    ellipse(cr, 0, 0, 12, 10);
    setColor(cr, shade(pal::lime, 0.7));
    cairo_fill(cr);
    for (int i = 0; i < 18; ++i) {
        const double a = i * 2 * kPi / 18;
        // A seed is upright at angle 0, so the added quarter turn is what points its long axis at
        // the core. The radii 18 and 16 follow the oval of the fruit.
        seed(p, 18 * std::cos(a), 16 * std::sin(a), a + kPi / 2, 5, pal::outline);
    }
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        // Rays start 1 unit outside the 12 by 10 core and end well inside the flesh. They are
        // gathered in one path and stroked together after the loop.
        cairo_move_to(cr, 13 * std::cos(a), 11 * std::sin(a));
        cairo_line_to(cr, 34 * std::cos(a), 30 * std::sin(a));
    }
    p.line(shade(pal::lime, 0.4), 0.8, 0.6);
}

// Three nested wedges are painted from the back: rind, pale band, flesh. Their lowest points are
// at y 37.5, 29.5 and 24, so at the bottom the rind is 8 thick and the band 5.5. The tips are only
// 6 and 2 apart.
void watermelon(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -44);
    cairo_line_to(cr, 48, 18);
    cairo_curve_to(cr, 30, 44, -30, 44, -48, 18);
    cairo_close_path(cr);
    p.paint(pal::leaf, 0.2);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -38);
    cairo_line_to(cr, 40, 16);
    cairo_curve_to(cr, 26, 34, -26, 34, -40, 16);
    cairo_close_path(cr);
    setColor(cr, shade(pal::lime, 0.5));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -36);
    cairo_line_to(cr, 36, 12);
    cairo_curve_to(cr, 22, 28, -22, 28, -36, 12);
    cairo_close_path(cr);
    p.paint(shade(pal::cherry, 0.1), 0.4);
    const double sx[] = {-14, 0, 14, -7, 7, 0};
    const double sy[] = {10, 14, 10, -4, -4, -18};
    for (int i = 0; i < 6; ++i) seed(p, sx[i], sy[i], 0, 6, pal::outline);
}

void pineapple(const Pen& p) {
    cairo_t* cr = p.cr;
    // The leaves come first so that the slice, whose top edge is at -30, hides their bases at -26.
    for (int i = -1; i <= 1; ++i) leafShape(p, i * 4, -26, 26, -90 + i * 28, pal::leaf);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -4, -30);
    cairo_line_to(cr, 4, -30);
    cairo_line_to(cr, 44, 30);
    cairo_curve_to(cr, 20, 42, -20, 42, -44, 30);
    cairo_close_path(cr);
    p.paint(pal::lemon, 0.45);
    cairo_new_sub_path(cr);
    // The skin strip runs back along the slice's lower edge, with the same control points in
    // reverse order, so the two curves coincide. Change both together.
    cairo_move_to(cr, -44, 30);
    cairo_curve_to(cr, -20, 42, 20, 42, 44, 30);
    cairo_line_to(cr, 40, 24);
    cairo_curve_to(cr, 18, 34, -18, 34, -40, 24);
    cairo_close_path(cr);
    p.paint(pal::caramel, 0.1);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 2, -22);
        cairo_line_to(cr, i * 11, 28);
    }
    p.line(shade(pal::lemon, -0.2), 1.0, 0.6);
}

void bananaCoins(const Pen& p) {
    const double xs[] = {-22, 20, 0}, ys[] = {-12, -8, 16};
    for (int i = 0; i < 3; ++i) {
        circle(p.cr, xs[i], ys[i], 24);
        p.paint(pal::banana, 0.4);
        circle(p.cr, xs[i], ys[i], 19);
        p.line(shade(pal::banana, 0.5), 1.4);
        for (int k = 0; k < 3; ++k) {
            const double a = k * 2 * kPi / 3 + i;
            seed(p, xs[i] + 5 * std::cos(a), ys[i] + 5 * std::sin(a), a, 4, shade(pal::choc, 0.2));
        }
    }
}

void cherryPair(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, -20, 16);
    cairo_curve_to(cr, -18, -10, -4, -30, 6, -42);
    cairo_move_to(cr, 22, 20);
    cairo_curve_to(cr, 20, -6, 12, -28, 6, -42);
    p.line(pal::outline, 4.4);
    cairo_move_to(cr, -20, 16);
    cairo_curve_to(cr, -18, -10, -4, -30, 6, -42);
    cairo_move_to(cr, 22, 20);
    cairo_curve_to(cr, 20, -6, 12, -28, 6, -42);
    p.line(shade(pal::leaf, -0.2), 2.4);
    leafShape(p, 6, -42, 30, -15, pal::leaf);
    // The cherries come after the stalks to cover their ends: the left stalk stops at y 16, while
    // its cherry begins at 24 - 19 = 5.
    for (int s = -1; s <= 1; s += 2) {
        const double x = s < 0 ? -20 : 22, y = s < 0 ? 24 : 28;
        circle(cr, x, y, 19);
        p.paint(pal::cherry, 0.0);
        shine(cr, x - 7, y - 7, 6, 4, 0.85);
    }
}

// count may be at most 4, the length of the position tables.
void berries(const Pen& p, Rgb c, int count) {
    cairo_t* cr = p.cr;
    const double xs[] = {-20, 18, 0, -2}, ys[] = {8, 10, -16, 28};
    for (int i = 0; i < count; ++i) {
        circle(cr, xs[i], ys[i], 20);
        p.paint(c, 0.35);
        star(cr, xs[i] + 4, ys[i] - 6, 6, 2.5, 5, 0, 0.3);
        setColor(cr, shade(c, -0.5));
        cairo_fill(cr);
    }
}

void drupes(const Pen& p, Rgb c) {
    cairo_t* cr = p.cr;
    for (int row = 0; row < 5; ++row) {
        // The rows hold 4, 4, 4, 3 and 2 drupelets, each row centred on x 0: four sit at -21, -7,
        // 7 and 21, three at -14, 0 and 14. The spacing of 14 is less than their diameter of 18,
        // so they overlap.
        const int count = row < 3 ? 4 : (row == 3 ? 3 : 2);
        const double y = -18 + row * 13;
        for (int k = 0; k < count; ++k) {
            const double x = (k - (count - 1) / 2.0) * 14;
            circle(cr, x, y, 9);
            p.paint(c, 0.6);
        }
    }
    for (int i = 0; i < 4; ++i) leafShape(p, 0, -28, 18, -180 + 30 + i * 40, pal::leaf);
}

void grapes(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 4, -46);
    p.line(pal::outline, 5.0);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 4, -46);
    p.line(pal::choc, 2.8);
    leafShape(p, 4, -40, 28, -20, pal::leaf);
    const int counts[] = {4, 3, 2, 1};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < counts[row]; ++k) {
            // Each row has one grape fewer and so moves in by half a step: -30, -10, 10, 30 is
            // followed by -20, 0, 20. That hangs the grapes below the gaps of the row above.
            const double x = (k - (counts[row] - 1) / 2.0) * 20, y = -18 + row * 18;
            circle(cr, x, y, 11);
            p.paint(pal::grape, 0.6);
        }
}

void appleHalf(const Pen& p) {
    cairo_t* cr = p.cr;
    // k scales the outline about the origin, so the cut face repeats the shape of the skin. At
    // 0.86 and moved down by 2 it spans y -23.8 to 36.4 on the centre line, inside the skin's -30
    // to 40.
    auto outline = [&](double k) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -30 * k);
        cairo_curve_to(cr, 18 * k, -46 * k, 50 * k, -36 * k, 46 * k, 2 * k);
        cairo_curve_to(cr, 44 * k, 30 * k, 22 * k, 46 * k, 0, 40 * k);
        cairo_curve_to(cr, -22 * k, 46 * k, -44 * k, 30 * k, -46 * k, 2 * k);
        cairo_curve_to(cr, -50 * k, -36 * k, -18 * k, -46 * k, 0, -30 * k);
        cairo_close_path(cr);
    };
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 4, -46);
    p.line(pal::outline, 5.0);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 4, -46);
    p.line(pal::choc, 2.6);
    leafShape(p, 4, -42, 26, -25, pal::leaf);
    outline(1.0);
    p.paint(pal::cherry, 0.2);
    cairo_save(cr);
    cairo_translate(cr, 0, 2);
    outline(0.86);
    // Restoring before the paint undoes only the shift. Cairo does not keep the path in the saved
    // state, so the outline just laid survives.
    cairo_restore(cr);
    p.paint(pal::cream, 0.35);
    ellipse(cr, 0, 6, 12, 16);
    setColor(cr, shade(pal::banana, -0.05));
    cairo_fill(cr);
    seed(p, -5, 6, 0.3, 8, pal::choc);
    seed(p, 5, 6, -0.3, 8, pal::choc);
}

void peachHalf(const Pen& p) {
    cairo_t* cr = p.cr;
    blob(cr, 0, 4, 42, 0.03, 2, 0);
    p.paint(pal::tangerine, 0.3);
    blob(cr, 0, 4, 36, 0.03, 2, 0);
    p.paint(pal::peach, 0.45);
    ellipse(cr, 2, 6, 14, 17);
    p.paint(shade(pal::caramel, -0.1), 0.25);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -6, -4 + i * 6);
        cairo_curve_to(cr, 0, -6 + i * 6, 4, -2 + i * 6, 10, -4 + i * 6);
    }
    p.line(shade(pal::caramel, -0.4), 1.0, 0.6);
    leafShape(p, 4, -34, 30, -40, pal::leaf);
}

void mango(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -10, -38);
    cairo_curve_to(cr, 24, -46, 48, -14, 40, 14);
    cairo_curve_to(cr, 32, 42, -4, 50, -26, 34);
    cairo_curve_to(cr, -44, 20, -40, -30, -10, -38);
    cairo_close_path(cr);
    // Ripe red shoulder fading to yellow.
    cairo_pattern_t* g = cairo_pattern_create_linear(-30, -30, 30, 40);
    cairo_pattern_add_color_stop_rgb(g, 0, pal::tangerine.r, pal::tangerine.g, pal::tangerine.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, pal::orange.r, pal::orange.g, pal::orange.b);
    cairo_pattern_add_color_stop_rgb(g, 1, pal::lemon.r, pal::lemon.g, pal::lemon.b);
    cairo_set_source(cr, g);
    // The fill must preserve the path, because the stroke below uses the same outline. The context
    // holds its own reference to the gradient, so ours can be dropped right after.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    p.stroke();
    shine(cr, -14, -16, 12, 8, 0.6);
    leafShape(p, -10, -38, 32, -150, pal::leaf);
}

void starFruit(const Pen& p) {
    cairo_t* cr = p.cr;
    star(cr, 0, 4, 48, 30, 5, 0, 0.7);
    p.paint(mix(pal::lemon, pal::lime, 0.3), 0.5);
    star(cr, 0, 4, 14, 7, 5, 0, 0.4);
    setColor(cr, shade(pal::lemon, 0.6));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        cairo_move_to(cr, 10 * std::cos(a), 4 + 10 * std::sin(a));
        cairo_line_to(cr, 36 * std::cos(a), 4 + 36 * std::sin(a));
        seed(p, 20 * std::cos(a + 0.3), 4 + 20 * std::sin(a + 0.3), a, 5, pal::caramel);
    }
    p.line(shade(pal::lemon, -0.2), 1.0, 0.6);
}

void dragonFruit(const Pen& p) {
    cairo_t* cr = p.cr;
    // The scales go first: their bases at radius 40 vanish under the body of radius 44, and their
    // tips at 54 stand out by 10.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 2 * kPi / 8 + 0.3;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 40 * std::cos(a - 0.2), 40 * std::sin(a - 0.2));
        cairo_line_to(cr, 54 * std::cos(a + 0.1), 54 * std::sin(a + 0.1));
        cairo_line_to(cr, 40 * std::cos(a + 0.25), 40 * std::sin(a + 0.25));
        cairo_close_path(cr);
        p.paint(pal::lime, 0.2);
    }
    circle(cr, 0, 0, 44);
    p.paint(pal::berry, 0.3);
    circle(cr, 0, 0, 38);
    p.paint(pal::milk, 0.4);
    Rand r(17);
    for (int i = 0; i < 40; ++i) {
        // The square root spreads the seeds evenly over the disc; a plain random radius would
        // crowd them in the middle. A draw of 0.25 gives 16.5, the circle that holds a quarter of
        // the area. The factor 33 keeps the seeds inside the flesh of radius 38.
        const double a = r.range(0, 2 * kPi), rr = 33 * std::sqrt(r.next());
        seed(p, rr * std::cos(a), rr * std::sin(a), a, 3.2, pal::outline);
    }
}

void mintSprig(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 0, 44);
    cairo_curve_to(cr, 2, 20, -2, -10, 0, -40);
    p.line(pal::outline, 5);
    cairo_move_to(cr, 0, 44);
    cairo_curve_to(cr, 2, 20, -2, -10, 0, -40);
    p.line(pal::leaf, 2.6);
    // Leaves are drawn from the bottom of the stalk upwards, so higher ones lie over lower ones.
    // They shorten from 40 to 34 to 26 and get paler on the way.
    leafShape(p, 0, 20, 40, -150, pal::mint);
    leafShape(p, 0, 16, 40, -30, pal::mint);
    leafShape(p, 0, -6, 34, -140, shade(pal::mint, 0.1));
    leafShape(p, 0, -10, 34, -40, shade(pal::mint, 0.1));
    leafShape(p, 0, -30, 26, -90, shade(pal::mint, 0.2));
}

} // namespace

// The jam flavours choose their label pictures by these numbers, so renumbering a case also
// changes the jars. Any n outside 1 to 19 falls through to the dark drupes, which is how 20 is
// drawn.
void resgen::deco::fruit::draw(const Pen& p, int n) {
    switch (n) {
    case 1: strawberry(p); break;
    case 2: citrusWheel(p, pal::orange, pal::orange); break;
    case 3: citrusWheel(p, pal::lemon, shade(pal::lemon, 0.1)); break;
    case 4: kiwi(p); break;
    case 5: watermelon(p); break;
    case 6: pineapple(p); break;
    case 7: bananaCoins(p); break;
    case 8: cherryPair(p); break;
    case 9: berries(p, pal::blue, 4); break;
    case 10: drupes(p, pal::cherry); break;
    case 11: grapes(p); break;
    case 12: citrusWheel(p, pal::leaf, pal::lime); break;
    case 13: appleHalf(p); break;
    case 14: peachHalf(p); break;
    case 15: mango(p); break;
    case 16: starFruit(p); break;
    case 17: dragonFruit(p); break;
    case 18: citrusWheel(p, pal::tangerine, pal::pink); break;
    case 19: mintSprig(p); break;
    default: drupes(p, shade(pal::grape, -0.35)); break;
    }
}

RESGEN_FAMILY("deco_fruit_pieces") {
    for (int n = 1; n <= 20; ++n) {
        const Motif m = [=](const Pen& p) { fruit::draw(p, n); };
        out.png(numbered("zl_sgt_sgt_", n), render(m, 56));
        out.png(numbered("sl_sgt_sgt_", n), renderFit(m, 58, 60));
    }
}
