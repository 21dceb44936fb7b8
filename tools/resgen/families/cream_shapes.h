#pragma once
// Ice-cream balls, tub cream and containers of the scoop scene. The ball
// canvas size is shared with anything that must sit exactly over a ball.

#include "making_palette.h"

namespace resgen::mk {

constexpr double kBallW = 72, kBallH = 66;

// Speckles that tell flavours of a similar colour apart.
inline Rgb creamSpeck(int flavour, bool* has) {
    *has = true;
    switch (flavour) {
    case 4: return hex(0x4a2a1a);  // mint chip
    case 10: return hex(0x3a2a26); // cookies
    case 3: return hex(0xe8345a);  // strawberry bits
    case 7: return hex(0x7aa84a);  // pistachio nuts
    case 11: return hex(0xb8203a); // raspberry seeds
    case 17: return hex(0xff9fd0); // cotton candy
    default: *has = false; return {0, 0, 0};
    }
}

// A scoop: round top, a wavy skirt at the bottom, centred on (cx, cy), r the radius.
inline void ballPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - r, cy + r * 0.35);
    cairo_curve_to(cr, cx - r * 1.05, cy - r * 0.7, cx - r * 0.55, cy - r * 1.05, cx, cy - r * 1.05);
    cairo_curve_to(cr, cx + r * 0.55, cy - r * 1.05, cx + r * 1.05, cy - r * 0.7, cx + r, cy + r * 0.35);
    const int waves = 5;
    double x0 = cx + r, w = 2 * r / waves;
    for (int i = 0; i < waves; ++i) {
        double xa = x0 - i * w, xb = xa - w;
        double dip = (i % 2) ? r * 0.5 : r * 0.68;
        cairo_curve_to(cr, xa - w * 0.1, cy + dip, xb + w * 0.1, cy + dip, xb, cy + r * 0.35);
    }
    cairo_close_path(cr);
}

inline void drawBall(cairo_t* cr, int flavour, double cx, double cy, double r) {
    Rgb base = creamColour(flavour);
    ballPath(cr, cx, cy, r);
    paint(cr, base, 2.4, 1.0, 0.5);
    bool has = false;
    Rgb sp = creamSpeck(flavour, &has);
    if (has) {
        Rand rnd(flavour * 31);
        for (int i = 0; i < 12; ++i) {
            double a = rnd.range(0, 2 * kPi), d = rnd.range(0.1, 0.75) * r;
            double x = cx + d * std::cos(a), y = cy - r * 0.1 + d * 0.8 * std::sin(a);
            ellipse(cr, x, y, r * 0.07, r * 0.045);
            flat(cr, sp, 0.9);
        }
    }
    if (flavour == 20) { // taro swirl
        cairo_arc(cr, cx, cy - r * 0.2, r * 0.45, 0.3, 2.6);
        line(cr, lighter(base, 0.5), r * 0.12, 0.8);
    }
    cairo_arc(cr, cx, cy - r * 0.05, r * 0.72, kPi * 1.1, kPi * 1.45);
    line(cr, lighter(base, 0.7), r * 0.1, 0.7);
}

// The cream in the tub: a wide mound, top at y0, across w.
inline void drawTubCream(cairo_t* cr, int flavour, double cx, double y0, double w, double h) {
    Rgb base = creamColour(flavour);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w / 2, y0 + h);
    cairo_curve_to(cr, cx - w / 2, y0 + h * 0.35, cx - w * 0.3, y0 + h * 0.15, cx - w * 0.15, y0 + h * 0.2);
    cairo_curve_to(cr, cx - w * 0.05, y0 - h * 0.05, cx + w * 0.15, y0 - h * 0.05, cx + w * 0.22, y0 + h * 0.2);
    cairo_curve_to(cr, cx + w * 0.35, y0 + h * 0.15, cx + w / 2, y0 + h * 0.35, cx + w / 2, y0 + h);
    cairo_close_path(cr);
    paint(cr, base, 2.2, 1.0, 0.45);
    bool has = false;
    Rgb sp = creamSpeck(flavour, &has);
    if (has) {
        Rand rnd(flavour * 17);
        for (int i = 0; i < 14; ++i) {
            ellipse(cr, cx + rnd.range(-0.4, 0.4) * w, y0 + rnd.range(0.3, 0.8) * h, 2.6, 1.8);
            flat(cr, sp, 0.9);
        }
    }
    // scooped groove
    cairo_move_to(cr, cx - w * 0.25, y0 + h * 0.55);
    cairo_curve_to(cr, cx - w * 0.1, y0 + h * 0.35, cx + w * 0.1, y0 + h * 0.35, cx + w * 0.25, y0 + h * 0.55);
    line(cr, darker(base, 0.12), 2.2, 0.7);
}

// Containers 1..8: cones and cups. The opening of every container is an
// ellipse centred on (cx, rimY) so the balls sit in it.
struct ContainerLook {
    bool cone;
    Rgb body;
    Rgb trim;
    int pattern; // 0 waffle, 1 dots, 2 stripes, 3 plain, 4 hearts, 5 glass
};

inline ContainerLook containerLook(int n) {
    switch (n) {
    case 1: return {true, hex(0xe9b066), hex(0xc98a45), 0};
    case 2: return {false, hex(0xff9fc0), hex(0xffffff), 1};
    case 3: return {false, hex(0xcfefff), hex(0x9fd8f5), 5};
    case 4: return {false, hex(0x7fc8ff), hex(0xffffff), 2};
    case 5: return {true, hex(0x8a5332), hex(0xff9fc0), 1};
    case 6: return {false, hex(0xb9f0a0), hex(0xffffff), 4};
    case 7: return {true, hex(0xf7cf7a), hex(0xff7fa6), 2};
    default: return {false, hex(0xffd35a), hex(0xff7f6a), 3};
    }
}

} // namespace resgen::mk
