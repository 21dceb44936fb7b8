// Coffee cup filling: the hot cup (back and front) and its coffee, the cold
// glass with its mask and coffee, the jug and its stream.
#include "core/Registry.h"
#include "making_coffee.h"
#include "making_liquids.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Hot cup at design (160, 105.6), 150 × 110 (saucer and rim whole inside):
// canvas y = 160.6 - design y.
constexpr double kHotW = 150, kHotH = 110, kHotTop = 160.6;
const CupGeom kHot{kHotW / 2 - 6, kHotTop - 146, 46, 10, kHotTop - 70, 30, kHotTop - 62, 62};
Rgb hotCupColour() { return hex(0xfff3f6); }

Canvas hotCup(bool front) {
    Canvas c(kHotW, kHotH);
    if (front) cupFront(c.cr(), kHot, hotCupColour(), hex(0xff8fb0));
    else cupBack(c.cr(), kHot, hotCupColour());
    return c;
}

// Hot coffee, between cup back and front: shown first at design 110.4 (its
// surface then just over the near rim), then raised to 124.8 (surface at the
// rim). Canvas centre = the sprite's position.
Canvas hotCoffee() {
    Canvas c(kHotW, kHotH);
    double surfaceY = kHotH / 2 - (133 - 110.4);
    coffeeSurface(c.cr(), kHot.cx, surfaceY, kHot.rimRx - 6, kHot.rimRy - 2, coffeeColour(), false);
    return c;
}

// Cold glass at design (160, 139.2), 120 × 170, interior from 10 to 150.
constexpr double kColdW = 120, kColdH = 170;

void coldInterior(cairo_t* cr) { tumbler(cr, kColdW / 2, 10, 150, 86, 70, 8); }

Canvas coldGlass() {
    Canvas c(kColdW, kColdH);
    clearGlass(c.cr(), kColdW / 2, 6, kColdH - 2, 94, 78, 22);
    return c;
}

Canvas coldMask() {
    Canvas c(kColdW, kColdH);
    coldInterior(c.cr());
    cairo_set_source_rgb(c.cr(), 1, 1, 1);
    cairo_fill(c.cr());
    return c;
}

// Cold coffee: empty level 15, fill 0.4 of the height; painted from 100
// points above its bottom row so it starts at the glass bottom and ends 113
// points up, under the ice.
Canvas coldCoffee() {
    Canvas c(kColdW, kColdH);
    liquidBody(c.cr(), kColdW, kColdH, kColdH - 100, coffeeColour(), 0.9);
    return c;
}

// The jug turns about its centre; its spout (top left) pours at −80°.
constexpr double kJugW = 96, kJugH = 100;

Canvas jug(bool pouring) {
    Canvas c(kJugW, kJugH);
    cairo_t* cr = c.cr();
    // handle
    cairo_new_sub_path(cr);
    cairo_arc(cr, 72, 52, 16, -kPi / 2, kPi / 2);
    line(cr, outlineColour(), 12);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 72, 52, 16, -kPi / 2, kPi / 2);
    line(cr, hex(0x3a3a4a), 7.5);
    // carafe
    cairo_move_to(cr, 4, 10);
    cairo_line_to(cr, 70, 12);
    cairo_curve_to(cr, 66, 30, 84, 60, 76, 90);
    cairo_curve_to(cr, 74, 98, 66, 98, 40, 98);
    cairo_curve_to(cr, 14, 98, 6, 98, 4, 90);
    cairo_curve_to(cr, -2, 60, 22, 34, 16, 20);
    cairo_close_path(cr);
    paint(cr, hex(0xe6f6ff), 2.4, 0.5, 0.2);
    cairo_save(cr);
    cairo_move_to(cr, 4, 10);
    cairo_line_to(cr, 70, 12);
    cairo_curve_to(cr, 66, 30, 84, 60, 76, 90);
    cairo_curve_to(cr, 74, 98, 66, 98, 40, 98);
    cairo_curve_to(cr, 14, 98, 6, 98, 4, 90);
    cairo_curve_to(cr, -2, 60, 22, 34, 16, 20);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, pouring ? 72 : 44, kJugW, kJugH);
    flat(cr, coffeeColour(), 0.92);
    cairo_restore(cr);
    // lid band
    rrect(cr, 14, 8, 58, 12, 5);
    paint(cr, hex(0x3a3a4a), 2.2, 1.0, 0.3);
    glint(cr, 18, 40, 86, 4, 0.6);
    return c;
}

// Stream under the spout: shared by the hot (centre 166) and cold (279)
// layouts; the ribbon starts 36.5 above the centre and 12.5 to its left and
// runs 205 below it, down to the cold glass's inside bottom. The scene ends
// it inside the hot cup, or on the cold coffee's surface.
Canvas stream(int frame) {
    Canvas c(44, 414);
    streamRibbon(c.cr(), 9.5, 207 - 36.5, 412, 7, frame == 1 ? 1.2 : -1.2, coffeeColour(), 0.95);
    return c;
}

} // namespace

RESGEN_FAMILY("making_coffeecup") {
    out.png("bz_dxz_drbz_2.png", hotCup(false));
    out.png("bz_dxz_drbzq_2.png", hotCup(true));
    out.png("bz_dxz_lnt_2.png", hotCoffee());
    out.png("bz_dxz_drbz_1.png", coldGlass());
    out.png("bz_dxz_mask.png", coldMask());
    out.png("bz_dxz_dnt_1.png", coldCoffee());
    out.png("tool_gj_yzb.png", jug(false));
    out.png("tool_gj_yzc.png", jug(true));
    out.png("tool_gj_yz_1.png", stream(1));
    out.png("tool_gj_yz_2.png", stream(2));
}
