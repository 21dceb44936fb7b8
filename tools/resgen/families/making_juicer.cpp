// Juicer of the juice chain: the machine, its squeezer frames and button,
// and per fruit the fruit frames, the juice spurt and the stream.
#include "core/Registry.h"
#include "making_fruits.h"
#include "making_liquids.h"
#include "shapes/Buttons.h"

#include <algorithm>
#include <cmath>

using namespace resgen;
using namespace resgen::mk;

namespace {

// Machine centred at design (160, 240), 240 × 380: canvas y = 430 - design y.
constexpr double kMW = 240, kMH = 380, kMTop = 430;
double my(double designY) { return kMTop - designY; }
double mx(double designX) { return designX - 40; }

Canvas machine() {
    Canvas c(kMW, kMH);
    cairo_t* cr = c.cr();
    Rgb body = hex(0x8fd46a);
    // tray the glass stands on
    rrect(cr, mx(56), my(78), 208, my(50) - my(78), 12);
    paint(cr, hex(0xc9d3dc), 2.4, 1.0, 0.3);
    // column on the right, carrying the button; it stands right of the
    // glass (design x 115-205) and its handle, not behind them
    rrect(cr, mx(216), my(250), 48, my(74) - my(250), 20);
    paint(cr, body, 2.6, 1.0, 0.35);
    // head under the chamber, with the spout at design (158, 233)
    rrect(cr, mx(66), my(266), 188, 30, 14);
    paint(cr, body, 2.6, 1.0, 0.3);
    cairo_move_to(cr, mx(146), my(240));
    cairo_line_to(cr, mx(170), my(240));
    cairo_line_to(cr, mx(163), my(231));
    cairo_line_to(cr, mx(153), my(231));
    cairo_close_path(cr);
    paint(cr, hex(0xc9d3dc), 2.2, 1.0, 0.3);
    // clear chamber the fruit sits in
    cairo_move_to(cr, mx(92), my(264));
    cairo_line_to(cr, mx(92), my(330));
    cairo_curve_to(cr, mx(92), my(380), mx(228), my(380), mx(228), my(330));
    cairo_line_to(cr, mx(228), my(264));
    cairo_close_path(cr);
    paint(cr, hex(0xe6f6ff), 2.4, 0.3, 0.2);
    // the glass has body: tinted at its edges, clear in the middle, fluted
    cairo_save(cr);
    cairo_move_to(cr, mx(92), my(264));
    cairo_line_to(cr, mx(92), my(330));
    cairo_curve_to(cr, mx(92), my(380), mx(228), my(380), mx(228), my(330));
    cairo_line_to(cr, mx(228), my(264));
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_pattern_t* edge = cairo_pattern_create_linear(mx(92), 0, mx(228), 0);
    cairo_pattern_add_color_stop_rgba(edge, 0.0, 0.55, 0.80, 0.95, 0.35);
    cairo_pattern_add_color_stop_rgba(edge, 0.22, 0.80, 0.93, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(edge, 0.78, 0.80, 0.93, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(edge, 1.0, 0.55, 0.80, 0.95, 0.35);
    cairo_set_source(cr, edge);
    cairo_paint(cr);
    cairo_pattern_destroy(edge);
    for (double x : {112.0, 136.0, 184.0, 208.0}) {
        cairo_move_to(cr, mx(x), my(268));
        cairo_line_to(cr, mx(x), my(372));
    }
    setColour(cr, {1, 1, 1}, 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    glint(cr, mx(104), my(350), my(280), 5, 0.6);
    glint(cr, mx(216), my(344), my(318), 3, 0.5);
    // lid and its knob
    cairo_move_to(cr, mx(84), my(366));
    cairo_curve_to(cr, mx(100), my(410), mx(220), my(410), mx(236), my(366));
    cairo_close_path(cr);
    paint(cr, body, 2.6, 1.0, 0.35);
    // a sealing band under the lid, with little fruit dots
    rrect(cr, mx(88), my(372), 144, 12, 6);
    paint(cr, hex(0xffd34a), 2.2, 1.0, 0.4);
    const Rgb dots[] = {hex(0xff7a4a), hex(0xff5a7a), hex(0x9ad45a), hex(0xa87ae0), hex(0xff7a4a), hex(0xff5a7a)};
    for (int i = 0; i < 6; ++i) {
        circle(cr, mx(102 + i * 23), my(366), 3);
        flat(cr, dots[i]);
    }
    circle(cr, mx(160), my(410), 12);
    paint(cr, hex(0xffd34a), 2.2, 1.0, 0.4);
    return c;
}

// A panel behind the falling juice, between head and tray.
Canvas backPanel() {
    Canvas c(150, 50);
    cairo_t* cr = c.cr();
    rrect(cr, 3, 3, 144, 44, 14);
    paint(cr, hex(0xdff5cf), 2.2, 1.0, 0.2);
    for (int i = 0; i < 4; ++i) {
        circle(cr, 30 + i * 30, 25, 6);
        flat(cr, hex(0xb9e6a0));
    }
    return c;
}

// Reamer under the fruit; three frames turn its ridges.
Canvas squeezer(int frame) {
    Canvas c(96, 48);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 10, 44);
    cairo_curve_to(cr, 20, 20, 38, 4, 48, 4);
    cairo_curve_to(cr, 58, 4, 76, 20, 86, 44);
    cairo_close_path(cr);
    paint(cr, hex(0xfff3de), 2.4, 1.0, 0.4);
    cairo_save(cr);
    cairo_move_to(cr, 10, 44);
    cairo_curve_to(cr, 20, 20, 38, 4, 48, 4);
    cairo_curve_to(cr, 58, 4, 76, 20, 86, 44);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        double x = 48 + (i + frame * 0.33) * 12;
        cairo_move_to(cr, 48, 4);
        cairo_line_to(cr, x, 46);
    }
    line(cr, hex(0xe0c9a0), 2);
    cairo_restore(cr);
    return c;
}

// The button sits at design (160, 228), right of the spout: the touch area
// spans the panel, the round button is drawn at its right end.
Canvas button(bool pressed) {
    Canvas c(136, 60);
    shapes::roundButton(c.cr(), 106, 29, 27, pressed ? hex(0xff6f5a) : hex(0xffb03a), pressed);
    cairo_t* cr = c.cr();
    double d = pressed ? 1 : 0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 106, 30 + d, 10, -kPi * 0.3, kPi * 1.3);
    line(cr, pal::cream, 3.4);
    cairo_move_to(cr, 106, 17 + d);
    cairo_line_to(cr, 106, 28 + d);
    line(cr, pal::cream, 3.4);
    return c;
}

Canvas fruit(int n, bool pressed) {
    Canvas c(92, 92);
    drawFruit(c.cr(), n, 46, pressed ? 50 : 46, 80, pressed ? 1.1 : 1.0);
    return c;
}

// Juice splashing up out of the chamber.
Canvas spurt(int n, int frame) {
    Canvas c(72, 60);
    cairo_t* cr = c.cr();
    Rgb col = juiceColour(n);
    Rand r(n * 7 + frame);
    for (int i = 0; i < 7; ++i) {
        double a = -kPi / 2 + (i - 3) * 0.38, d = 20 + r.range(0, 14) + (frame == 2 ? 5 : 0);
        const double size = 3.2 + r.range(0, 1.6);
        // The outer drops fly no further sideways than the canvas holds.
        d = std::min(d, (36 - size - 1.5) / std::max(0.01, std::abs(std::cos(a))));
        style::drop(cr, 36 + d * std::cos(a), 52 + d * std::sin(a), size);
        paint(cr, col, 1.6, 0.95, 0.4);
    }
    return c;
}

// Stream hanging from the spout (anchored at its top) to the glass bottom.
Canvas juiceStream(int n, int frame) {
    Canvas c(20, 172);
    streamRibbon(c.cr(), 10, 0, 170, 7, (frame - 2) * 1.4, juiceColour(n), 0.92);
    return c;
}

void fruits(Output& out, int from, int to) {
    for (int n = from; n <= to; ++n) {
        std::string s = std::to_string(n);
        out.png("make_sg_sg_" + s + "_1.png", fruit(n, false));
        out.png("make_sg_sg_" + s + "_2.png", fruit(n, true));
        out.png("make_sg_dh_" + s + "_1.png", spurt(n, 1));
        out.png("make_sg_dh_" + s + "_2.png", spurt(n, 2));
        for (int f = 1; f <= 3; ++f) out.png("make_bzyl_sz_" + s + "_" + std::to_string(f) + ".png", juiceStream(n, f));
    }
}

} // namespace

RESGEN_FAMILY("making_juicer") {
    out.png("make_gj_gj_1.png", machine());
    out.png("make_gj_gj_2.png", backPanel());
    for (int f = 0; f < 3; ++f) out.png(num("make_gj_gj_", 3 + f), squeezer(f));
    out.png("make_gj_on.png", button(false));
    out.png("make_gj_on1.png", button(true));
}

RESGEN_FAMILY("making_juicer_fruits_a") { fruits(out, 1, 4); }
RESGEN_FAMILY("making_juicer_fruits_b") { fruits(out, 5, 8); }
