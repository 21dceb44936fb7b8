/*
 * Draws one numbered fruit per drawFruit call, which moves the origin to the fruit's centre,
 * applies the squash and hands over to that fruit's routine. Those routines work around (0, 0) and
 * take their body sizes from s, so they rely on that transform being set first. Each one paints
 * from back to front, and the order of its calls decides what covers what. Most stroke widths are
 * fixed numbers, so outlines do not get thinner with a smaller s.
 */
#pragma once
// The eight fruits of the juice chain, drawn centred on (cx, cy) within a
// box about s points across. squash > 1 flattens the fruit (being pressed).

#include "making_palette.h"

namespace resgen::mk {

// The base sits at (x, y) and the tip lies len away along angle. With y pointing down, the
// negative angles used by the callers lift the tip up and to the right.
inline void leaf(cairo_t* cr, double x, double y, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.45, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.8, len * 0.35, len * 0.3, len * 0.45, 0, 0);
    cairo_close_path(cr);
    paint(cr, hex(0x5fc04a), 1.8);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    line(cr, hex(0x3e9a36), 1.0);
    cairo_restore(cr);
}

// Strokes the same curve twice, dark at 4.2 and then brown at 2.2, which leaves a dark rim of 1
// point on each side. The first stroke empties the path, so the curve is built again. y0 is the
// base and y1 the upper end, 3 points further right.
inline void stem(cairo_t* cr, double x, double y0, double y1) {
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x, y0 - 3, x + 2, y1 + 3, x + 3, y1);
    line(cr, outlineColour(), 4.2);
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x, y0 - 3, x + 2, y1 + 3, x + 3, y1);
    line(cr, hex(0x9a6a3c), 2.2);
}

inline void drawOrange(cairo_t* cr, double s) {
    circle(cr, 0, s * 0.04, s * 0.44);
    paint(cr, hex(0xff9b21));
    // The fixed seed puts the dots in the same places on every call. Angle is drawn before radius,
    // so swapping them or adding a draw would move the dots.
    Rand rnd(7);
    for (int i = 0; i < 14; ++i) {
        // The radius stays below 0.36 of s, inside the body's 0.44, so no dot crosses the edge.
        double a = rnd.range(0, 2 * kPi), r = rnd.range(0.05, 0.36) * s;
        circle(cr, r * std::cos(a), s * 0.04 + r * std::sin(a), s * 0.012);
        flat(cr, hex(0xe07a10), 0.5);
    }
    shine(cr, -s * 0.15, -s * 0.12, s * 0.14, s * 0.1);
    stem(cr, 0, -s * 0.38, -s * 0.46);
    leaf(cr, s * 0.02, -s * 0.42, s * 0.24, -0.35);
}

inline void drawApple(cairo_t* cr, double s) {
    double r = s * 0.44;
    cairo_new_sub_path(cr);
    // Starts in the dip at the top, runs down the right side to a shallow hollow at the base, then
    // mirrors back up the left.
    cairo_move_to(cr, 0, -r * 0.62);
    cairo_curve_to(cr, r * 0.5, -r * 1.02, r * 1.1, -r * 0.75, r * 1.02, -r * 0.05);
    cairo_curve_to(cr, r * 0.95, r * 0.6, r * 0.6, r * 1.0, r * 0.25, r * 0.98);
    cairo_curve_to(cr, r * 0.1, r * 0.96, -r * 0.1, r * 0.96, -r * 0.25, r * 0.98);
    cairo_curve_to(cr, -r * 0.6, r * 1.0, -r * 0.95, r * 0.6, -r * 1.02, -r * 0.05);
    cairo_curve_to(cr, -r * 1.1, -r * 0.75, -r * 0.5, -r * 1.02, 0, -r * 0.62);
    cairo_close_path(cr);
    paint(cr, hex(0xee3b3b));
    shine(cr, -r * 0.45, -r * 0.35, r * 0.25, r * 0.18);
    stem(cr, 0, -r * 0.6, -r * 1.0);
    leaf(cr, r * 0.08, -r * 0.82, s * 0.24, -0.5);
}

inline void drawStrawberry(cairo_t* cr, double s) {
    double r = s * 0.44;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, r * 1.0);
    cairo_curve_to(cr, -r * 0.5, r * 0.8, -r * 1.05, r * 0.1, -r * 0.95, -r * 0.45);
    cairo_curve_to(cr, -r * 0.85, -r * 0.85, r * 0.85, -r * 0.85, r * 0.95, -r * 0.45);
    cairo_curve_to(cr, r * 1.05, r * 0.1, r * 0.5, r * 0.8, 0, r * 1.0);
    cairo_close_path(cr);
    paint(cr, hex(0xf2384f));
    for (int row = 0; row < 4; ++row)
        for (int i = -2; i <= 2; ++i) {
            double y = -r * 0.3 + row * r * 0.32;
            // Rows narrow towards the tip, from 0.8 r down to 0.29 r, to follow the berry's taper.
            double w = r * (0.8 - row * 0.17);
            double x = i * w * 0.42 + (row % 2) * w * 0.2;
            // Odd rows are shifted by 0.2 w, so their last seed falls at 0.84 w + 0.2 w = 1.04 w
            // and is dropped. Rows therefore hold 5, 4, 5 and 4 seeds.
            if (std::abs(x) > w) continue;
            ellipse(cr, x, y, s * 0.014, s * 0.022);
            flat(cr, hex(0xffe27a));
        }
    shine(cr, -r * 0.4, -r * 0.3, r * 0.2, r * 0.14);
    // five sepals spreading from the top
    for (int i = 0; i < 5; ++i) {
        // Gives 18, 54, 90, 126 and 162 degrees; with y down these fan out below the pivot, over
        // the top of the berry, and the middle one points straight down.
        double ang = kPi * (0.1 + 0.2 * i);
        cairo_save(cr);
        cairo_translate(cr, 0, -r * 0.68);
        cairo_rotate(cr, ang);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, r * 0.2, -r * 0.14, r * 0.45, -r * 0.08, r * 0.55, 0);
        cairo_curve_to(cr, r * 0.45, r * 0.08, r * 0.2, r * 0.14, 0, 0);
        cairo_close_path(cr);
        paint(cr, hex(0x5fc04a), 1.6, 1.0, 0.2);
        cairo_restore(cr);
    }
    stem(cr, 0, -r * 0.7, -r * 0.95);
}

inline void drawGrapes(cairo_t* cr, double s) {
    double b = s * 0.12;
    // Centres are in units of the berry radius b. Neighbours in the top row are about 1.5 b apart,
    // less than a diameter, so later entries overlap earlier ones.
    const double pos[][2] = {{-1.5, -1.2}, {0, -1.3},   {1.5, -1.2}, {-0.8, 0},    {0.8, 0},  {-1.9, 0.05},
                             {1.9, 0.05},  {-1.1, 1.2}, {0.4, 1.25}, {-0.3, 2.35}, {1.3, 2.2}};
    // Stem and leaf go first so that the berries cover their lower ends.
    stem(cr, s * 0.02, -s * 0.3, -s * 0.44);
    leaf(cr, s * 0.04, -s * 0.38, s * 0.24, -0.25);
    for (auto& p : pos) {
        circle(cr, p[0] * b * 0.98, p[1] * b * 0.92 - s * 0.06, b);
        paint(cr, hex(0x9b3fc4), 1.8);
        shine(cr, p[0] * b - b * 0.35, p[1] * b * 0.92 - s * 0.06 - b * 0.35, b * 0.3, b * 0.22, 0.6);
    }
}

inline void drawKiwi(cairo_t* cr, double s) {
    double r = s * 0.43;
    circle(cr, 0, 0, r);
    paint(cr, hex(0x9a6b3e));
    circle(cr, 0, 0, r * 0.86);
    paint(cr, hex(0x8fd23a), 0);
    circle(cr, 0, 0, r * 0.3);
    flat(cr, hex(0xf4f8d0));
    for (int i = 0; i < 14; ++i) {
        double a = i * 2 * kPi / 14;
        // Seeds ring the centre at 0.45 r, between the pale core at 0.3 r and the edge of the
        // flesh at 0.86 r.
        ellipse(cr, std::cos(a) * r * 0.45, std::sin(a) * r * 0.45, s * 0.015, s * 0.015);
        flat(cr, hex(0x3a2a1a));
    }
    shine(cr, -r * 0.4, -r * 0.45, r * 0.25, r * 0.14, 0.5);
}

inline void drawLemon(cairo_t* cr, double s) {
    double rx = s * 0.46, ry = s * 0.33;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -rx, 0);
    // The control points lie at 1.25 ry, but the curve only reaches 0.75 of that, about 0.94 ry;
    // both curves meet at the side ends to form the lemon's tips.
    cairo_curve_to(cr, -rx * 0.85, -ry * 1.25, rx * 0.85, -ry * 1.25, rx, 0);
    cairo_curve_to(cr, rx * 0.85, ry * 1.25, -rx * 0.85, ry * 1.25, -rx, 0);
    cairo_close_path(cr);
    paint(cr, hex(0xffe04a));
    shine(cr, -rx * 0.3, -ry * 0.45, rx * 0.3, ry * 0.2);
    leaf(cr, rx * 0.2, -ry * 0.85, s * 0.22, -0.6);
}

inline void drawWatermelon(cairo_t* cr, double s) {
    double r = s * 0.47, cy = -s * 0.12;
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, cy, r, kPi, 0);
    cairo_close_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -r, cy);
    // Falling angles from kPi to 0 pass through the bottom when y points down, so this is a half
    // disc with its flat cut on top at cy.
    cairo_arc_negative(cr, 0, cy, r, kPi, 0);
    cairo_close_path(cr);
    paint(cr, hex(0x4caf3e));
    cairo_move_to(cr, -r * 0.86, cy);
    cairo_arc_negative(cr, 0, cy, r * 0.86, kPi, 0);
    cairo_close_path(cr);
    flat(cr, hex(0xeaf7c8));
    // Flesh at 0.8 r over pale rind at 0.86 r leaves a band of 0.06 r, about 2.8 points when s is
    // 100.
    cairo_move_to(cr, -r * 0.8, cy);
    cairo_arc_negative(cr, 0, cy, r * 0.8, kPi, 0);
    cairo_close_path(cr);
    paint(cr, hex(0xff5870), 0);
    // Offsets are fractions of r from the middle of the cut; the farthest lies about 0.71 r out,
    // inside the flesh.
    const double seeds[][2] = {{-0.45, 0.2}, {-0.15, 0.42}, {0.2, 0.4},  {0.5, 0.2},
                               {0.05, 0.16}, {-0.3, 0.6},   {0.35, 0.62}};
    for (auto& p : seeds) {
        ellipse(cr, p[0] * r, cy + p[1] * r, s * 0.018, s * 0.03);
        flat(cr, hex(0x2e2018));
    }
    // The inner layers share the cut edge and paint over the outline there, so the whole contour
    // is stroked again.
    cairo_move_to(cr, -r, cy);
    cairo_arc_negative(cr, 0, cy, r, kPi, 0);
    cairo_close_path(cr);
    outline(cr);
    shine(cr, -r * 0.4, cy + r * 0.22, r * 0.16, r * 0.1, 0.45);
}

inline void drawBlueberries(cairo_t* cr, double s) {
    // Each entry is x, y and radius as fractions of s. The upper berry comes last and so overlaps
    // the two below it.
    const double pos[][3] = {{-0.2, 0.12, 0.27}, {0.22, 0.14, 0.25}, {0.0, -0.18, 0.26}};
    leaf(cr, s * 0.02, -s * 0.38, s * 0.26, -0.4);
    for (auto& p : pos) {
        double x = p[0] * s, y = p[1] * s, r = p[2] * s;
        circle(cr, x, y, r);
        paint(cr, hex(0x4b6fe0));
        star(cr, x, y - r * 0.55, r * 0.26, r * 0.12, 5);
        flat(cr, hex(0x2c3f8c));
        shine(cr, x - r * 0.4, y - r * 0.1, r * 0.25, r * 0.2, 0.45);
    }
}

inline void drawFruit(cairo_t* cr, int fruit, double cx, double cy, double s, double squash = 1.0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Width and height change by reciprocal factors, so the area stays the same: 1.25 makes the
    // fruit 1.25 times as wide and 0.8 as high. It scales about the centre, so the bottom edge
    // rises too. squash must not be zero.
    cairo_scale(cr, squash, 1.0 / squash);
    // Fruits are numbered from 1; 8 and any number without a case of its own draw blueberries.
    switch (fruit) {
    case 1: drawOrange(cr, s); break;
    case 2: drawApple(cr, s); break;
    case 3: drawStrawberry(cr, s); break;
    case 4: drawGrapes(cr, s); break;
    case 5: drawKiwi(cr, s); break;
    case 6: drawLemon(cr, s); break;
    case 7: drawWatermelon(cr, s); break;
    default: drawBlueberries(cr, s); break;
    }
    cairo_restore(cr);
}

} // namespace resgen::mk
