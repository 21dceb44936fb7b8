// Ice-pop juice machine (gear, start button, stream) and the freezer
// (countdown display, digits, frost).
#include "core/Registry.h"
#include "making_moulds.h"
#include "shapes/Buttons.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Machine centred at design (160, 374): its nozzle ends at design y 259.
// The picture keeps that size and place, but the machine is drawn from
// canvas y 60 down (design 429), under the banner that the top of the
// screen keeps at every shape.
constexpr double kMachW = 260, kMachH = 230;
constexpr double kBodyTop = 60, kBodyBottom = 198;
constexpr double kGearY = 97;    // the gear sits at design y 392
constexpr double kButtonY = 158; // the button sits at design y 331

// A little ice pop, the machine's badge.
void popBadge(cairo_t* cr, double cx, double cy, Rgb col) {
    // The stick goes down first and the body overlaps its top two points: for cy = 30 the stick
    // spans y 34 to 43 and the body 21 to 36, so no gap shows between them.
    rrect(cr, cx - 2, cy + 4, 4, 9, 2);
    paint(cr, hex(0xf2d29b), 1.4, 1.0, 0);
    rrect(cr, cx - 6, cy - 9, 12, 15, 6);
    paint(cr, col, 1.6, 1.0, 0.5);
}

void body(cairo_t* cr) { rrect(cr, 40, kBodyTop, kMachW - 80, kBodyBottom - kBodyTop, 30); }

Canvas machine() {
    Canvas c(kMachW, kMachH);
    cairo_t* cr = c.cr();
    // juice tanks on both sides, piped into the body
    for (int side = 0; side < 2; ++side) {
        const double x = side ? kMachW - 48 : 8;
        const Rgb juice = side ? popColour(2) : popColour(1);
        rrect(cr, side ? x - 6 : x + 34, 134, 12, 14, 4);
        paint(cr, hex(0xc9d3dc), 2, 1.0, 0.3);
        rrect(cr, x, 80, 40, 96, 16);
        paint(cr, hex(0xe8f7ff), 2.4, 0.9, 0.4);
        rrect(cr, x + 5, 106, 30, 64, 12);
        paint(cr, juice, 0, 0.9, 0.4);
        ellipse(cr, x + 20, 107, 15, 3);
        flat(cr, lighter(juice, 0.35));
        for (int b = 0; b < 3; ++b) {
            circle(cr, x + 13 + b * 7 - side * 4, 158 - b * 15, 2.6 - b * 0.5);
            flat(cr, {1, 1, 1}, 0.6);
        }
        glint(cr, x + 10, 90, 160, 4, 0.7);
        // cap
        rrect(cr, x + 4, 72, 32, 13, 6);
        paint(cr, juice, 2.2, 1.0, 0.5);
    }
    body(cr);
    paint(cr, hex(0xff9fc0), 2.6, 1.0, 0.35);
    // soft polka dots
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 7; ++col) {
            circle(cr, 50 + col * 28 + (row % 2) * 14, kBodyTop + 12 + row * 26, 4);
            flat(cr, {1, 1, 1}, 0.28);
        }
    cairo_restore(cr);
    // three little pops beside the gear
    popBadge(cr, kMachW / 2 - 58, kGearY - 4, popColour(1));
    popBadge(cr, kMachW / 2 + 58, kGearY - 4, popColour(2));
    popBadge(cr, kMachW / 2 - 58, kButtonY - 4, popColour(3));
    popBadge(cr, kMachW / 2 + 58, kButtonY - 4, popColour(1));
    // gear window
    circle(cr, kMachW / 2, kGearY, 32);
    paint(cr, hex(0x5b6f8a), 2.4, 1.0, 0);
    circle(cr, kMachW / 2, kGearY, 28);
    flat(cr, hex(0x3d4c63));
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        circle(cr, kMachW / 2 + 30 * std::cos(a), kGearY + 30 * std::sin(a), 1.5);
        flat(cr, hex(0xc9d3dc));
    }
    // button ring
    circle(cr, kMachW / 2, kButtonY, 31);
    paint(cr, hex(0xffe0ea), 2.4, 1.0, 0);
    // a scalloped trim along the bottom of the body
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        if (k == 4 || k == 5) continue; // under the button ring
        circle(cr, 44 + k * 20, kBodyBottom - 4, 10);
    }
    paint(cr, hex(0xff7fa8), 2, 1.0, 0);
    cairo_restore(cr);
    body(cr);
    style::stroke(cr, 2.6);
    // nozzle
    cairo_move_to(cr, kMachW / 2 - 26, kBodyBottom - 2);
    cairo_line_to(cr, kMachW / 2 + 26, kBodyBottom - 2);
    cairo_line_to(cr, kMachW / 2 + 12, kMachH - 4);
    cairo_line_to(cr, kMachW / 2 - 12, kMachH - 4);
    cairo_close_path(cr);
    paint(cr, hex(0xc9d3dc), 2.4, 1.0, 0.4);
    return c;
}

// The outer radius of 27 leaves 3 points of room inside the machine's gear window, whose dark disc
// has radius 30, as long as both share a centre.
Canvas gear() {
    Canvas c(60, 60);
    cairo_t* cr = c.cr();
    style::star(cr, 30, 30, 27, 21, 10, 0, 0.3);
    paint(cr, hex(0xffd34a), 2.2, 1.0, 0.5);
    circle(cr, 30, 30, 10);
    paint(cr, hex(0xff9f3a), 2, 1.0, 0);
    circle(cr, 30, 30, 3.5);
    flat(cr, outlineColour());
    return c;
}

Canvas startButton(bool pressed) {
    Canvas c(60, 60);
    cairo_t* cr = c.cr();
    shapes::roundButton(cr, 30, 29, 29, hex(0x4cc35a), pressed);
    // The icon sinks one point in the pressed image. Its corners average x = 29.7, so the triangle
    // looks centred on the button at x = 30.
    double d = pressed ? 1 : 0;
    cairo_move_to(cr, 24, 18 + d);
    cairo_line_to(cr, 41, 29 + d);
    cairo_line_to(cr, 24, 40 + d);
    cairo_close_path(cr);
    paint(cr, pal::cream, 2, 1.0, 0);
    return c;
}

// Centred at design y 201.6: the visible part runs from the nozzle (top)
// down to the mould's opening, 54 points.
Canvas stream(int frame) {
    // The drawing ends near y 62 and the rest of the canvas stays empty on purpose: with its
    // centre at 201.6, a height of 115 puts the top edge at 259.1, level with the bottom of the
    // machine's canvas. Cropping the image would shift the stream.
    Canvas c(30, 115);
    cairo_t* cr = c.cr();
    double wob = (frame == 2) ? 1.6 : (frame == 3 ? -1.6 : 0);
    Rgb col = hex(0xff9f4a);
    cairo_move_to(cr, 9, 0);
    // The two control points bend in opposite directions, giving an S shape; the right edge below
    // uses the same signs at the same heights, so the stream sways without changing width much.
    cairo_curve_to(cr, 9 + wob, 20, 10 - wob, 40, 11, 56);
    cairo_line_to(cr, 19, 56);
    cairo_curve_to(cr, 20 - wob, 40, 21 + wob, 20, 21, 0);
    cairo_close_path(cr);
    paint(cr, col, 2, 0.95, 0.3);
    ellipse(cr, 15, 57, 10 + (frame == 2 ? 2 : 0), 3.5);
    paint(cr, lighter(col, 0.2), 1.8, 0.95, 0);
    for (int i = 0; i < 2; ++i) {
        // The remainder makes the splash drops loop over the three frames: the left one sits at y
        // 45, 42, 48 and the right one at 40, 46, 43, each rising 3 points per frame and then
        // starting again from below.
        double x = i ? 24 : 6, y = 48 - (frame * 3 + i * 5) % 9;
        style::drop(cr, x, y, 2.2);
        paint(cr, col, 1.4, 0.95, 0);
    }
    return c;
}

// Freezer centred at design (160, 216); canvas y = 381 - design y.
constexpr double kFrzW = 240, kFrzH = 330;

// Three full diameters give six arms, and the quarter turn added to the angle stands one of them
// upright. The path must be empty on entry, as cairo_save does not set it aside and leftovers
// would be stroked too.
void snowflake(cairo_t* cr, double cx, double cy, double r, double line) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 3; ++k) {
        const double a = k * kPi / 3 + kPi / 2;
        cairo_move_to(cr, cx - r * std::cos(a), cy - r * std::sin(a));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + kPi / 2;
        const double bx = cx + 0.6 * r * std::cos(a), by = cy + 0.6 * r * std::sin(a);
        // Two barbs leave each arm at 60 % of its length, 0.6 radians to either side.
        for (double d : {-0.6, 0.6}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + 0.3 * r * std::cos(a + d), by + 0.3 * r * std::sin(a + d));
        }
    }
    setColour(cr, outlineColour());
    cairo_set_line_width(cr, line + 2);
    // Keeping the path lets the same lines be stroked twice, first wide and dark, then 2 points
    // narrower in white, which leaves a one-point outline.
    cairo_stroke_preserve(cr);
    setColour(cr, {1, 1, 1});
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Canvas freezer() {
    Canvas c(kFrzW, kFrzH);
    cairo_t* cr = c.cr();
    rrect(cr, 6, 4, kFrzW - 12, kFrzH - 8, 26);
    paint(cr, hex(0x8fd8ff), 2.6, 1.0, 0.3);
    // top panel with the display slot (display at design y 356), a vent and a light
    rrect(cr, 18, 12, kFrzW - 36, 48, 16);
    paint(cr, hex(0xeaf8ff), 2.2, 1.0, 0);
    for (double x : {34.0, 44.0, 54.0}) {
        rrect(cr, x, 24, 5, 24, 2.5);
        flat(cr, hex(0x9ccbe6));
    }
    circle(cr, kFrzW - 44, 36, 7);
    paint(cr, hex(0x6fe08a), 1.8, 1.0, 0.7);
    // door and its window (the mould stands in it, the frost covers it)
    rrect(cr, 18, 66, kFrzW - 36, kFrzH - 90, 18);
    paint(cr, hex(0xbfeaff), 2.4, 1.0, 0.25);
    rrect(cr, 52, 74, 158, 210, 16);
    paint(cr, hex(0x2f5f86), 2.4, 1.0, 0);
    rrect(cr, 58, 80, 146, 198, 12);
    paint(cr, hex(0x5f9fd0), 0, 1.0, 0);
    // cold glow and a diagonal shine across the window
    cairo_save(cr);
    // cairo_paint fills the whole clip region, so without this clip the glow would spill over the
    // door and frame.
    rrect(cr, 58, 80, 146, 198, 12);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(131, 180, 10, 131, 180, 120);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.85, 0.95, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.85, 0.95, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, 70, 80);
    cairo_line_to(cr, 100, 80);
    cairo_line_to(cr, 58, 150);
    cairo_line_to(cr, 58, 110);
    cairo_close_path(cr);
    flat(cr, {1, 1, 1}, 0.25);
    cairo_restore(cr);
    // shelf the mould tray stands on (design y 110)
    rrect(cr, 60, 266, 142, 8, 4);
    paint(cr, hex(0xdff3ff), 1.8, 1.0, 0);
    // handle
    rrect(cr, 28, 120, 14, 110, 7);
    paint(cr, hex(0xffd34a), 2.2, 1.0, 0.4);
    // snowflake badge under the window
    snowflake(cr, kFrzW / 2 + 11, 296, 9, 2.2);
    // feet
    rrect(cr, 28, kFrzH - 16, 40, 12, 5);
    rrect(cr, kFrzW - 68, kFrzH - 16, 40, 12, 5);
    paint(cr, hex(0x5b6f8a), 2, 1.0, 0);
    return c;
}

constexpr double kDispW = 96, kDispH = 44;

Canvas display() {
    Canvas c(kDispW, kDispH);
    cairo_t* cr = c.cr();
    rrect(cr, 2, 2, kDispW - 4, kDispH - 4, 12);
    paint(cr, hex(0x2d3a4a), 2.4, 1.0, 0);
    rrect(cr, 8, 7, kDispW - 16, kDispH - 14, 8);
    flat(cr, hex(0x1d2835));
    circle(cr, 16, kDispH / 2, 4);
    flat(cr, hex(0x7fd0ff), 0.9);
    return c;
}

// Seven rounded segments: a, b, c, d, e, f, g.
void segmentDigit(cairo_t* cr, int d, double cx, double cy, double h, Rgb col) {
    // Bit i of an entry lights segs[i], so the masks and the segment list must keep the same
    // order. For d = 1 the mask 0x06 has bits 1 and 2 set, which are the two right-hand bars. d
    // indexes the table unchecked and must lie in 0..9.
    static const int on[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    double w = h * 0.55, t = h * 0.14, hh = h / 2;
    struct Seg {
        double x, y, w, h;
    } segs[7] = {
        {cx - w / 2, cy - hh, w, t},                 // a
        {cx + w / 2 - t, cy - hh, t, hh + t / 2},    // b
        {cx + w / 2 - t, cy - t / 2, t, hh + t / 2}, // c
        {cx - w / 2, cy + hh - t, w, t},             // d
        {cx - w / 2, cy - t / 2, t, hh + t / 2},     // e
        {cx - w / 2, cy - hh, t, hh + t / 2},        // f
        {cx - w / 2, cy - t / 2, w, t},              // g
    };
    for (int i = 0; i < 7; ++i) {
        if (!(on[d] & (1 << i))) continue;
        rrect(cr, segs[i].x, segs[i].y, segs[i].w, segs[i].h, t / 2);
        flat(cr, col);
    }
}

Canvas digit(int d) {
    Canvas c(kDispW, kDispH);
    cairo_t* cr = c.cr();
    // The canvas matches display() in size, so the two line up when placed at the same centre. The
    // shift of 6 to the right makes room for the light at x = 16.
    segmentDigit(cr, d, kDispW / 2 + 6, kDispH / 2, 26, hex(0x7fe0ff));
    return c;
}

// Frost over the freezer window, centred at design (170.6, 207.8).
Canvas frost() {
    Canvas c(162, 214);
    cairo_t* cr = c.cr();
    rrect(cr, 4, 4, 154, 206, 14);
    // Thin in the middle and dense at the rim, so what stands behind stays visible. The corners
    // lie about 129 points from the centre, past the outer radius of 120, and keep the last stop's
    // 0.85.
    cairo_pattern_t* g = cairo_pattern_create_radial(81, 107, 20, 81, 107, 120);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Rand r(5);
    for (int i = 0; i < 18; ++i) {
        // The ranges leave room for the largest arm: 14 - 11 = 3 and 148 + 11 = 159 stay inside
        // the width of 162. The three draws come from one sequence, so reordering them changes the
        // whole pattern.
        double x = r.range(14, 148), y = r.range(14, 200), s = r.range(5, 11);
        for (int k = 0; k < 3; ++k) {
            double a = k * kPi / 3;
            cairo_move_to(cr, x - s * std::cos(a), y - s * std::sin(a));
            cairo_line_to(cr, x + s * std::cos(a), y + s * std::sin(a));
        }
        line(cr, {1, 1, 1}, 2, 0.9);
    }
    return c;
}

} // namespace

RESGEN_FAMILY("making_icepop_maker") {
    out.png("ice_maker_zbj_ylj_ylj.png", machine());
    out.png("ice_maker_zbj_ylj_clt.png", gear());
    out.png("ice_maker_zbj_ylj_start.png", startButton(false));
    out.png("ice_maker_zbj_ylj_start1.png", startButton(true));
    for (int f = 1; f <= 3; ++f) out.png(num("ice_maker_zbj_ylj_ylt_", f), stream(f));
}

RESGEN_FAMILY("making_icepop_freezer") {
    out.png("ice_maker_zbj_dbx_dbx.png", freezer());
    // Number 0 is the empty panel, not a zero; the digits drawn over it take 1 to 6.
    out.png("ice_maker_zbj_dbx_xsb_0.png", display());
    for (int d = 1; d <= 6; ++d) out.png(num("ice_maker_zbj_dbx_xsb_", d), digit(d));
    out.png("ice_maker_zbj_dbx_bst1.png", frost());
}
