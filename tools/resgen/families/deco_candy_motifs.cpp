#include "families/deco_candy_motifs.h"

#include <algorithm>

namespace resgen::deco::candy {
namespace {

using namespace resgen::style;

struct Pair {
    Rgb a, b;
};

Pair pairFor(int v, const Pair* pairs) { return pairs[v % kColourings]; }

// Stripes across the current clip, `gap` apart, at `angleDeg`.
void stripes(const Pen& p, double gap, double width, double angleDeg, Rgb c, double alpha = 1.0) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rotate(cr, angleDeg * kPi / 180);
    for (double x = -100; x <= 100; x += gap) {
        cairo_rectangle(cr, x, -100, width, 200);
    }
    setColor(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void wrapped(const Pen& p, int v) {
    static const Pair c[] = {{pal::cherry, pal::white}, {pal::sky, pal::lemon}, {pal::mint, pal::white},
                             {pal::grape, pal::pink}, {pal::orange, pal::lemon}};
    const Pair k = pairFor(v, c);
    cairo_t* cr = p.cr;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, side * 20, -6);
        cairo_curve_to(cr, side * 32, -10, side * 40, -24, side * 48, -22);
        cairo_curve_to(cr, side * 44, -12, side * 50, -4, side * 46, 0);
        cairo_curve_to(cr, side * 50, 4, side * 44, 12, side * 48, 22);
        cairo_curve_to(cr, side * 40, 24, side * 32, 10, side * 20, 6);
        cairo_close_path(cr);
        p.paint(shade(k.a, 0.25), 0.3);
        cairo_move_to(cr, side * 30, -6);
        cairo_line_to(cr, side * 42, -14);
        cairo_move_to(cr, side * 30, 6);
        cairo_line_to(cr, side * 42, 14);
        p.line(shade(k.a, -0.3), 1.2, 0.7);
    }
    ellipse(cr, 0, 0, 27, 23);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColor(cr, k.a);
    cairo_fill(cr);
    stripes(p, 14, 6, 35, k.b, 0.9);
    cairo_restore(cr);
    ellipse(cr, 0, 0, 27, 23);
    cairo_save(cr);
    cairo_clip(cr);
    shine(cr, -9, -9, 12, 7, 0.7);
    cairo_restore(cr);
    ellipse(cr, 0, 0, 27, 23);
    p.stroke();
}

void lollipop(const Pen& p, int v) {
    static const Pair c[] = {{pal::pink, pal::white}, {pal::lemon, pal::orange}, {pal::sky, pal::white},
                             {pal::lime, pal::leaf}, {pal::lilac, pal::grape}};
    const Pair k = pairFor(v, c);
    cairo_t* cr = p.cr;
    roundedRect(cr, -4, 8, 8, 44, 4);
    p.paint(pal::cream, 0.2);
    const double cy = -12, r = 34;
    circle(cr, 0, cy, r);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColor(cr, k.a);
    cairo_fill(cr);
    // A spiral swirl in the second colour.
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0 * 5.2 * kPi;
        const double rr = t / (5.2 * kPi) * r * 1.05;
        const double x = rr * std::cos(t + v), y = cy + rr * std::sin(t + v);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    p.line(k.b, r * p.ptsPerUnit * 0.2);
    cairo_restore(cr);
    circle(cr, 0, cy, r);
    cairo_save(cr);
    cairo_clip(cr);
    shine(cr, -12, cy - 13, 12, 8, 0.7);
    cairo_restore(cr);
    circle(cr, 0, cy, r);
    p.stroke();
    // A little bow where the stick meets the sweet.
    if (v % 2 == 0) {
        const Rgb bow = v == 0 ? pal::sky : pal::cherry;
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 0, 26);
            cairo_line_to(cr, s * 13, 19);
            cairo_line_to(cr, s * 13, 33);
            cairo_close_path(cr);
            p.paint(bow, 0.2);
        }
        circle(cr, 0, 26, 4);
        p.paint(bow, 0.0);
    }
}

void gummyBear(const Pen& p, int v) {
    static const Rgb c[] = {pal::cherry, pal::lemon, pal::lime, pal::orange, pal::sky};
    const Rgb k = c[v % kColourings];
    cairo_t* cr = p.cr;
    Look l = p.look(0.5, 0.25);
    // Limbs first, then body and head over them.
    circle(cr, -20, 6, 9);
    circle(cr, 20, 6, 9);
    circle(cr, -15, 38, 10);
    circle(cr, 15, 38, 10);
    paint(cr, k, l);
    ellipse(cr, 0, 18, 22, 26);
    paint(cr, k, l);
    circle(cr, -16, -38, 9);
    circle(cr, 16, -38, 9);
    paint(cr, k, l);
    ellipse(cr, 0, -22, 24, 21);
    paint(cr, k, l);
    ellipse(cr, 0, -14, 10, 7);
    setColor(cr, shade(k, 0.35));
    cairo_fill(cr);
    ellipse(cr, 0, 20, 12, 14);
    setColor(cr, shade(k, 0.3), 0.7);
    cairo_fill(cr);
    cuteFace(p, 0, -22, 36, false);
}

void heartCandy(const Pen& p, int v) {
    static const Rgb c[] = {pal::pink, pal::cherry, pal::lilac, pal::peach, pal::mint};
    const Rgb k = c[v % kColourings];
    cairo_t* cr = p.cr;
    heart(cr, 0, 2, 92);
    p.paint(k, 0.55);
    // Sugary inner rim.
    heart(cr, 0, 2, 70);
    p.line(shade(k, 0.5), 2.0, 0.8);
    if (v % 2 == 1) cuteFace(p, 0, 2, 40);
}

void starCandy(const Pen& p, int v) {
    static const Rgb c[] = {pal::lemon, pal::orange, pal::sky, pal::pink, pal::mint};
    const Rgb k = c[v % kColourings];
    cairo_t* cr = p.cr;
    star(cr, 0, 4, 50, 25, 5, 0, 0.45);
    p.paint(k, 0.5);
    star(cr, 0, 4, 38, 19, 5, 0, 0.45);
    p.line(shade(k, 0.5), 1.6, 0.8);
    cuteFace(p, 0, 8, 34);
}

void macaron(const Pen& p, int v) {
    static const Pair c[] = {{pal::pink, pal::cream}, {pal::mint, pal::white}, {pal::lilac, pal::lemon},
                             {pal::lemon, pal::white}, {pal::caramel, pal::choc}};
    const Pair k = pairFor(v, c);
    cairo_t* cr = p.cr;
    // Bottom shell, filling, top shell, drawn from the bottom up.
    roundedRect(cr, -40, 8, 80, 22, 11);
    p.paint(shade(k.a, -0.05), 0.2);
    roundedRect(cr, -42, -2, 84, 14, 7);
    p.paint(k.b, 0.3);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -42, -2);
    cairo_curve_to(cr, -42, -34, 42, -34, 42, -2);
    cairo_close_path(cr);
    p.paint(k.a, 0.6);
    // Ruffled foot of the top shell.
    for (int i = 0; i < 9; ++i) circle(cr, -36 + i * 9, -2, 3.2);
    setColor(cr, shade(k.a, -0.12));
    cairo_fill(cr);
}

void donut(const Pen& p, int v) {
    static const Rgb icing[] = {pal::pink, pal::choc, pal::sky, pal::lemon, pal::lilac};
    const Rgb k = icing[v % kColourings];
    cairo_t* cr = p.cr;
    circle(cr, 0, 0, 46);
    circle(cr, 0, 0, 13);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.paint(pal::caramel, 0.3);
    blob(cr, 0, 0, 38, 0.08, 7, v);
    circle(cr, 0, 0, 18);
    p.paint(k, 0.55);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rand r(900 + v);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16 + r.range(-0.15, 0.15);
        const double rr = r.range(23, 32);
        sprinkle(p, rr * std::cos(a), rr * std::sin(a), 9, r.range(0, 180),
                 candyColour(i + v * 3 + (k.r == pal::cherry.r ? 1 : 0)));
    }
}

void umbrella(const Pen& p, int v) {
    static const Pair c[] = {{pal::cherry, pal::white}, {pal::sky, pal::lemon}, {pal::lime, pal::pink},
                             {pal::orange, pal::white}, {pal::grape, pal::mint}};
    const Pair k = pairFor(v, c);
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rotate(cr, -0.3);
    // Stick.
    roundedRect(cr, -2.5, -30, 5, 68, 2.5);
    p.paint(pal::wood, 0.2);
    // Canopy: six panels from the tip to a scalloped rim.
    const int n = 6;
    const double R = 48, tipY = -52, rimY = -20;
    auto rimAt = [&](double x) { return rimY - 4 * (1 - (x / R) * (x / R)); };
    for (int i = 0; i < n; ++i) {
        const double x0 = -R + i * 2 * R / n, x1 = -R + (i + 1) * 2 * R / n;
        const double y0 = rimAt(x0), y1 = rimAt(x1);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, tipY);
        cairo_curve_to(cr, x0 * 0.45, tipY + 2, x0 * 0.92, y0 - 16, x0, y0);
        cairo_curve_to(cr, (x0 * 2 + x1) / 3, y0 - 7, (x0 + x1 * 2) / 3, y1 - 7, x1, y1);
        cairo_curve_to(cr, x1 * 0.92, y1 - 16, x1 * 0.45, tipY + 2, 0, tipY);
        cairo_close_path(cr);
        p.paint(i % 2 ? k.b : k.a, 0.25);
    }
    const double top = tipY + 27;
    circle(cr, 0, top - 27, 4);
    p.paint(k.a, 0.0);
    cairo_restore(cr);
}

void candyCane(const Pen& p, int v) {
    static const Rgb c[] = {pal::cherry, pal::leaf, pal::sky, pal::pink, pal::grape};
    const Rgb k = c[v % kColourings];
    cairo_t* cr = p.cr;
    auto path = [&] {
        cairo_move_to(cr, 10, 46);
        cairo_line_to(cr, 10, -18);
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
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, k);
    cairo_set_line_width(cr, p.w(wPts));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 6, 40);
    cairo_line_to(cr, 6, -18);
    p.line(pal::white, wPts * 0.18, 0.7);
}

void jellyBeans(const Pen& p, int v) {
    cairo_t* cr = p.cr;
    auto bean = [&](double x, double y, double ang, Rgb c) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, ang);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -20, -2);
        cairo_curve_to(cr, -22, -16, -4, -18, 0, -8);
        cairo_curve_to(cr, 4, -18, 22, -16, 20, -2);
        cairo_curve_to(cr, 20, 14, -20, 14, -20, -2);
        cairo_close_path(cr);
        p.paint(c, 0.6);
        cairo_restore(cr);
    };
    bean(-14, 18, 0.4, candyColour(v * 3 + 1));
    bean(18, 14, -0.5, candyColour(v * 3 + 2));
    bean(0, -16, 0.1, candyColour(v * 3 + 3));
}

void bonbon(const Pen& p, int v) {
    static const Pair c[] = {{pal::choc, pal::white}, {pal::coffee, pal::pink}, {pal::cream, pal::choc},
                             {pal::pink, pal::cherry}, {pal::choc, pal::mint}};
    const Pair k = pairFor(v, c);
    cairo_t* cr = p.cr;
    static const Rgb cups[] = {pal::cherry, pal::sky, pal::lemon, pal::lilac, pal::orange};
    const Rgb cup = cups[v % kColourings];
    // Pleated paper cup.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -42, 6);
    cairo_line_to(cr, 42, 6);
    cairo_line_to(cr, 32, 44);
    cairo_line_to(cr, -32, 44);
    cairo_close_path(cr);
    p.paint(cup, 0.2);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 11.5, 10);
        cairo_line_to(cr, i * 9, 41);
    }
    p.line(shade(cup, -0.3), 1.2, 0.8);
    circle(cr, 0, -6, 36);
    p.paint(k.a, 0.45);
    // A zig-zag drizzle across the top.
    cairo_save(cr);
    circle(cr, 0, -6, 35);
    cairo_clip(cr);
    for (int i = 0; i <= 8; ++i) {
        const double x = -36 + i * 9, y = -22 + (i % 2 ? -9 : 9);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    p.line(k.b, 3.2);
    cairo_restore(cr);
    cherry(p, 4, -42, 9);
}

void gingerbread(const Pen& p, int v) {
    static const Rgb c[] = {pal::white, pal::pink, pal::sky, pal::lemon, pal::mint};
    const Rgb icing = c[v % kColourings];
    cairo_t* cr = p.cr;
    const Rgb dough = shade(pal::caramel, -0.1);
    cairo_new_sub_path(cr);
    circle(cr, 0, -30, 17);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -12, -16);
    cairo_line_to(cr, -36, -12);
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
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    p.paint(dough, 0.3);
    // Icing squiggles on the hands and feet, buttons and a face.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 34, -11);
        cairo_curve_to(cr, s * 38, -7, s * 34, -3, s * 38, 1);
        cairo_move_to(cr, s * 12, 40);
        cairo_curve_to(cr, s * 16, 36, s * 20, 44, s * 24, 40);
    }
    p.line(icing, 2.2);
    for (int i = 0; i < 3; ++i) dot(p, 0, -4 + i * 10, 3.4, candyColour(v + i * 4));
    cuteFace(p, 0, -30, 30, true);
}

}  // namespace

void draw(const Pen& p, int kind, int colouring) {
    switch (kind % kKinds) {
    case 0: wrapped(p, colouring); break;
    case 1: lollipop(p, colouring); break;
    case 2: gummyBear(p, colouring); break;
    case 3: heartCandy(p, colouring); break;
    case 4: starCandy(p, colouring); break;
    case 5: macaron(p, colouring); break;
    case 6: donut(p, colouring); break;
    case 7: umbrella(p, colouring); break;
    case 8: candyCane(p, colouring); break;
    case 9: jellyBeans(p, colouring); break;
    case 10: bonbon(p, colouring); break;
    default: gingerbread(p, colouring); break;
    }
}

}  // namespace resgen::deco::candy
