// Cola pouring scene: the four soda bottles, their pouring streams, the
// liquids and glass masks, the drink list cells and its icons.
#include "core/Registry.h"
#include "making_liquids.h"
#include "shapes/Vessels.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Bottles turn about their centre; at the pour angle (−108°) the mouth of a
// 140-point bottle held at (226.6, 321.6) lands above design (160, 300).
// Tipped, the bottle then ends 20 points inside the right edge, and upright
// (−30°) its cap stays under a hint bubble at design 432.
// The shapes are drawn at kBottleH; the bottle picture shrinks them.
constexpr double kBottleW = 64, kBottleH = 170;
constexpr double kShownBottle = 140.0 / kBottleH;

void bottlePath(cairo_t* cr, double cx, double top, double s, int n) {
    double nw = 8 * s, bw = 27 * s, h = kBottleH * s;
    double waist = (n == 1) ? 4 * s : 0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - nw, top + 12 * s);
    cairo_line_to(cr, cx - nw, top + 40 * s);
    cairo_curve_to(cr, cx - nw, top + 58 * s, cx - bw, top + 60 * s, cx - bw, top + 80 * s);
    cairo_curve_to(cr, cx - bw + waist, top + 105 * s, cx - bw + waist, top + 115 * s, cx - bw, top + 140 * s);
    cairo_line_to(cr, cx - bw, top + h - 14 * s);
    cairo_curve_to(cr, cx - bw, top + h - 3 * s, cx - bw + 6 * s, top + h - 2 * s, cx, top + h - 2 * s);
    cairo_curve_to(cr, cx + bw - 6 * s, top + h - 2 * s, cx + bw, top + h - 3 * s, cx + bw, top + h - 14 * s);
    cairo_line_to(cr, cx + bw, top + 140 * s);
    cairo_curve_to(cr, cx + bw - waist, top + 115 * s, cx + bw - waist, top + 105 * s, cx + bw, top + 80 * s);
    cairo_curve_to(cr, cx + bw, top + 60 * s, cx + nw, top + 58 * s, cx + nw, top + 40 * s);
    cairo_line_to(cr, cx + nw, top + 12 * s);
    cairo_close_path(cr);
}

Rgb capColour(int n) {
    static const uint32_t c[] = {0xe8323c, 0xff7a1a, 0x3fae3a, 0x9b3fc4};
    return hex(c[(n - 1) % 4]);
}

void drawBottle(cairo_t* cr, int n, double cx, double top, double s) {
    Rgb soda = sodaColour(n);
    bottlePath(cr, cx, top, s, n);
    paint(cr, mix(soda, hex(0xffffff), n == 1 ? 0.0 : 0.15), 2.4, 0.97, 0.35);
    // label
    cairo_save(cr);
    bottlePath(cr, cx, top, s, n);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - 30 * s, top + 92 * s, 60 * s, 38 * s);
    flat(cr, n == 1 ? hex(0xe8323c) : hex(0xfff6e0));
    cairo_move_to(cr, cx - 30 * s, top + 118 * s);
    cairo_curve_to(cr, cx - 10 * s, top + 104 * s, cx + 10 * s, top + 124 * s, cx + 30 * s, top + 108 * s);
    line(cr, n == 1 ? hex(0xffffff) : capColour(n), 4 * s);
    cairo_restore(cr);
    cairo_rectangle(cr, cx - 27 * s, top + 92 * s, 54 * s, 38 * s);
    line(cr, outlineColour(), 1.6);
    if (n != 1) {
        circle(cr, cx, top + 111 * s, 9 * s);
        paint(cr, soda, 1.8, 1.0, 0.4);
    }
    glint(cr, cx - 17 * s, top + 70 * s, top + 150 * s, 4 * s, 0.45);
    // cap
    rrect(cr, cx - 10 * s, top + 1, 20 * s, 14 * s, 4 * s);
    paint(cr, capColour(n), 2.2, 1.0, 0.3);
}

Canvas bottle(int n) {
    Canvas c(kBottleW * kShownBottle, kBottleH * kShownBottle);
    drawBottle(c.cr(), n, kBottleW * kShownBottle / 2, 1, kShownBottle);
    return c;
}

// Stream centred at design (160, 288); the visible ribbon runs from the
// bottle's mouth (design 303) to the bottom of the deepest glass (design 50).
Canvas pourStream(int n, int frame) {
    constexpr double h = 476, top = 288 + h / 2;
    Canvas c(26, h);
    cairo_t* cr = c.cr();
    streamRibbon(cr, 13, top - 303, top - 50, 9, frame == 1 ? 1.5 : -1.5, sodaColour(n), 0.95);
    for (int i = 0; i < 4; ++i) {
        double y = top - 295 + i * 62 + (frame == 1 ? 0 : 30);
        circle(cr, 13 + (i % 2 ? 2 : -2), y, 1.6);
        flat(cr, {1, 1, 1}, 0.7);
    }
    return c;
}

// Liquid filling a glass's whole canvas: it rises 0.35 of its height over
// its empty level, so it is opaque up to its top row (bubbles rise to 97.5 %).
Canvas soda(int n) {
    Canvas c(vessels::kGlassW, vessels::kGlassH);
    liquidBody(c.cr(), vessels::kGlassW, vessels::kGlassH, 1, sodaColour(n), n == 1 ? 0.86 : 0.8);
    return c;
}

Canvas cell(bool selected) {
    Canvas c(156, 146);
    cairo_t* cr = c.cr();
    rrect(cr, 3, 3, 150, 140, 26);
    paint(cr, selected ? hex(0xffd98a) : hex(0xfff6e0), 2.6, 1.0, 0.3);
    rrect(cr, 11, 11, 134, 124, 20);
    line(cr, selected ? hex(0xffffff) : hex(0xf3dcb4), 2.4, 0.9);
    return c;
}

// Drink list icons: the four plain drinks, then the six mixes of two.
Canvas drinkIcon(int pos) {
    static const int first[] = {1, 2, 3, 4, 1, 1, 1, 2, 2, 4};
    static const int second[] = {0, 0, 0, 0, 2, 4, 3, 4, 3, 3};
    Canvas c(130, 124);
    cairo_t* cr = c.cr();
    int a = first[pos - 1], b = second[pos - 1];
    if (!b) {
        drawBottle(cr, a, 65, 6, 0.66);
    } else {
        cairo_save(cr);
        cairo_translate(cr, 44, 10);
        cairo_rotate(cr, -0.2);
        drawBottle(cr, a, 0, 0, 0.62);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 86, 10);
        cairo_rotate(cr, 0.2);
        drawBottle(cr, b, 0, 0, 0.62);
        cairo_restore(cr);
        circle(cr, 65, 100, 12);
        paint(cr, hex(0xffffff), 2.2, 1.0, 0);
        cairo_move_to(cr, 58, 100);
        cairo_line_to(cr, 72, 100);
        cairo_move_to(cr, 65, 93);
        cairo_line_to(cr, 65, 107);
        line(cr, hex(0xff7fa6), 3.4);
    }
    return c;
}

// Label on the drink choice button: a bottle tipping into a glass.
// Sits on the narrow tool button: the bottle-and-glass drawing at 0.45 scale.
Canvas drinkLabel() {
    Canvas c(50, 40);
    cairo_t* cr = c.cr();
    cairo_translate(cr, -16, 7);
    cairo_scale(cr, 0.55, 0.55);
    cairo_save(cr);
    cairo_translate(cr, 92, 16);
    cairo_rotate(cr, -1.9);
    drawBottle(cr, 1, 0, -26, 0.3);
    cairo_restore(cr);
    streamRibbon(cr, 66, 20, 46, 4, 0.5, sodaColour(1));
    tumbler(cr, 62, 28, 53, 34, 26, 5);
    paint(cr, hex(0xe6f6ff), 2.2, 0.8, 0.3);
    tumbler(cr, 62, 38, 52, 30, 25, 4);
    paint(cr, sodaColour(1), 0, 0.9, 0);
    return c;
}

} // namespace

RESGEN_FAMILY("making_cola") {
    for (int n = 1; n <= 4; ++n) {
        out.png(num("tool_gj_yl_", n), bottle(n));
        for (int f = 1; f <= 2; ++f)
            out.png("tool_gj_yl_" + std::to_string(n) + "_" + std::to_string(f) + ".png", pourStream(n, f));
        out.png(num("bz_yl_yl", n), soda(n));
        out.png(num("bz_mask_mask_", n), vessels::glassMask(n));
    }
    out.png("ui_ant.png", cell(false));
    out.png("ui_ant_1.png", cell(true));
    for (int p = 1; p <= 10; ++p) out.png(num("sl_yl_yl_", p), drinkIcon(p));
    out.png("slx_qs.png", drinkLabel());
}
