// Coffee grinding: the grinder, its push button and outflow, the bean bag
// and falling beans, the bean pile in the hopper, the cup, its mask and the
// ground coffee rising in it.
#include "core/Registry.h"
#include "making_coffee.h"
#include "making_liquids.h"
#include "shapes/Buttons.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

void bean(cairo_t* cr, double x, double y, double s, double a) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, s, s * 0.7);
    paint(cr, hex(0x7a4526), 1.4, 1.0, 0.3);
    cairo_move_to(cr, -s * 0.7, 0);
    cairo_curve_to(cr, -s * 0.2, -s * 0.3, s * 0.2, s * 0.3, s * 0.7, 0);
    line(cr, hex(0x4a2814), 1.2);
    cairo_restore(cr);
}

// Grinder centred at design (160, 201.6): canvas y = 331.6 - design y.
constexpr double kGW = 200, kGH = 260, kGTop = 331.6;
double gy(double designY) { return kGTop - designY; }

Canvas grinder() {
    Canvas c(kGW, kGH);
    cairo_t* cr = c.cr();
    const double cx = kGW / 2;
    // base plate the cup stands in front of
    rrect(cr, 10, gy(100), kGW - 20, gy(73) - gy(100), 12);
    paint(cr, hex(0x8a5332), 2.4, 1.0, 0.2);
    // column and head
    rrect(cr, 26, gy(300), kGW - 52, gy(110) - gy(300), 26);
    paint(cr, hex(0xff8f6a), 2.6, 1.0, 0.35);
    rrect(cr, 40, gy(290), kGW - 80, 30, 12);
    paint(cr, hex(0xffd0b8), 2, 1.0, 0);
    // button bezel (button at design 264)
    circle(cr, cx, gy(264), 30);
    paint(cr, hex(0xffe6d8), 2.2, 1.0, 0);
    // spout above the cup, opening at design 158
    cairo_move_to(cr, cx - 22, gy(190));
    cairo_line_to(cr, cx + 22, gy(190));
    cairo_line_to(cr, cx + 12, gy(158));
    cairo_line_to(cr, cx - 12, gy(158));
    cairo_close_path(cr);
    paint(cr, hex(0xc9d3dc), 2.4, 1.0, 0.4);
    // hopper: a clear bowl whose rim is at design 326; the pile shows above it
    cairo_move_to(cr, 18, gy(326));
    cairo_line_to(cr, kGW - 18, gy(326));
    cairo_curve_to(cr, kGW - 24, gy(306), cx + 40, gy(298), cx + 30, gy(296));
    cairo_line_to(cr, cx - 30, gy(296));
    cairo_curve_to(cr, cx - 40, gy(298), 24, gy(306), 18, gy(326));
    cairo_close_path(cr);
    paint(cr, hex(0xb87a4a), 2.4, 1.0, 0.3);
    ellipse(cr, cx, gy(326), cx - 18, 5);
    paint(cr, hex(0xdca87a), 2.2, 1.0, 0);
    // a bean badge
    bean(cr, cx, gy(220), 14, 0.4);
    return c;
}

Canvas pushButton(bool pressed) {
    Canvas c(56, 56);
    shapes::roundButton(c.cr(), 28, 27, 27, hex(0xe8323c), pressed);
    return c;
}

// Ground coffee falling from the spout (design 158) to the cup bottom (82).
Canvas outflow(int frame) {
    Canvas c(24, 76);
    cairo_t* cr = c.cr();
    streamRibbon(cr, 12, 0, 76, 7, frame % 2 ? 1.0 : -1.0, hex(0x8a5332), 0.9);
    Rand r(frame * 13);
    for (int i = 0; i < 9; ++i) {
        circle(cr, 12 + r.range(-6, 6), r.range(4, 72), 1.4);
        flat(cr, hex(0x5a3018));
    }
    return c;
}

// The bag is shown at 0.4, so it is drawn 2 times larger (80 points wide):
// small enough that, held at design (250, 372), it stays under the banner
// upright and inside the window tipped. Its open mouth is at the top centre,
// which the pour angle brings over the hopper at design (210, 379).
Canvas beanBag() {
    Canvas c(208, 260);
    cairo_t* cr = c.cr();
    cairo_scale(cr, 2.0, 2.0);
    const double cx = 52;
    for (int i = 0; i < 6; ++i) bean(cr, cx - 16 + i * 6.5, 8 + (i % 2) * 3, 5, i * 0.7);
    cairo_move_to(cr, cx - 30, 14);
    cairo_curve_to(cr, cx - 22, 10, cx + 22, 10, cx + 30, 14);
    cairo_curve_to(cr, cx + 26, 30, cx + 50, 60, cx + 48, 100);
    cairo_curve_to(cr, cx + 47, 124, cx + 30, 128, cx, 128);
    cairo_curve_to(cr, cx - 30, 128, cx - 47, 124, cx - 48, 100);
    cairo_curve_to(cr, cx - 50, 60, cx - 26, 30, cx - 30, 14);
    cairo_close_path(cr);
    paint(cr, hex(0xd9b07a), 1.6, 1.0, 0.35);
    cairo_move_to(cr, cx - 26, 24);
    cairo_curve_to(cr, cx - 10, 28, cx + 10, 28, cx + 26, 24);
    line(cr, hex(0xe8323c), 3);
    circle(cr, cx, 82, 22);
    paint(cr, hex(0xfff3de), 1.4, 1.0, 0);
    bean(cr, cx, 82, 12, 0.5);
    return c;
}

// Beans falling from the bag's mouth (design 381) into the hopper (306).
Canvas beanStream(int frame) {
    Canvas c(40, 80);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 6; ++i) {
        double y = 6 + i * 13 + (frame == 2 ? 6 : 0);
        if (y > 76) continue;
        bean(cr, 20 + ((i * 7 + frame * 3) % 11) - 5, y, 5, i * 0.9 + frame);
    }
    return c;
}

Canvas beanPile() {
    Canvas c(116, 46);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 4, 44);
    cairo_curve_to(cr, 10, 10, 106, 10, 112, 44);
    cairo_close_path(cr);
    paint(cr, hex(0x6a3a1e), 2.2, 1.0, 0);
    Rand r(3);
    for (int i = 0; i < 26; ++i) {
        double x = r.range(14, 102), y = r.range(14, 40);
        if (y < 44 - (44 - 16) * (1 - std::pow((x - 58) / 54, 2))) continue;
        bean(cr, x, y, 5.5, r.range(0, 3));
    }
    return c;
}

// The cup: a clear mug at design (160, 108), 90 × 72.
constexpr double kCupW = 90, kCupH = 72, kIn0 = 10, kIn1 = 62;

void cupInterior(cairo_t* cr) { tumbler(cr, kCupW / 2 - 6, kIn0, kIn1, 58, 46, 8); }

Canvas cup() {
    Canvas c(kCupW, kCupH);
    cairo_t* cr = c.cr();
    double cx = kCupW / 2 - 6;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 31, 36, 13, -kPi / 2, kPi / 2);
    line(cr, outlineColour(), 10);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 31, 36, 13, -kPi / 2, kPi / 2);
    line(cr, hex(0xe6f6ff), 6);
    tumbler(cr, cx, kIn0 - 4, kCupH - 2, 66, 54, 10);
    paint(cr, hex(0xe6f6ff), 2.4, 0.4, 0.2);
    tumbler(cr, cx, kIn1, kCupH - 2, 47, 54, 8);
    paint(cr, hex(0xf4fbff), 0, 0.85, 0);
    ellipse(cr, cx, kIn0 - 4, 33, 4);
    line(cr, outlineColour(), 2, 0.8);
    glint(cr, cx - 20, 16, 54, 4, 0.6);
    return c;
}

Canvas cupMask() {
    Canvas c(kCupW, kCupH);
    cupInterior(c.cr());
    cairo_set_source_rgb(c.cr(), 1, 1, 1);
    cairo_fill(c.cr());
    return c;
}

// Ground coffee: it rises 0.4 of its height plus 10 from 10 below the cup's
// bottom, so it is painted from 16 points under its top row.
Canvas groundCoffee() {
    Canvas c(kCupW, kCupH);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 16, kCupW, kCupH - 16);
    flat(cr, hex(0x7a4526));
    Rand r(9);
    for (int i = 0; i < 60; ++i) {
        circle(cr, r.range(0, kCupW), r.range(18, kCupH), r.range(0.8, 1.6));
        flat(cr, r.next() < 0.5 ? hex(0x5a3018) : hex(0xa0683e));
    }
    cairo_move_to(cr, 0, 16.5);
    cairo_line_to(cr, kCupW, 16.5);
    line(cr, hex(0x4a2814), 1.4);
    return c;
}

} // namespace

RESGEN_FAMILY("making_grinder") {
    out.png("kfmk_stbg.png", grinder());
    out.png("kfmk_spush.png", pushButton(false));
    out.png("kfmk_spush_1.png", pushButton(true));
    out.png("tool_gj_kfd.png", beanBag());
    out.png("tool_gj_kfd_1.png", beanStream(1));
    out.png("tool_gj_kfd_2.png", beanStream(2));
    out.png("kfmk_qkld_3.png", beanPile());
    out.png("kfmk_kfbz.png", cup());
    for (int f = 1; f <= 4; ++f) out.png(num("kfmk_yz_", f), outflow(f));
    out.png("kfmk_mask.png", cupMask());
    out.png("kfmk_maskk.png", groundCoffee());
}
