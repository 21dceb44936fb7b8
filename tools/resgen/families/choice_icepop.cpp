// Ice-pop mould choice: counter tray, the four moulds empty and filled, their
// grid icons, the choice button and its labels, the grid cells.
#include "core/Registry.h"
#include "making_moulds.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Pop centre in a canvas centred `canvasCentre` points above the base's bottom.
double popY(double canvasCentre) { return kMouldH / 2 - (kPopCentre - canvasCentre); }

// The tray is drawn up from the canvas bottom: its body spans from 46 to 4 points above it, and
// the darker slot and the dots hang off the same kBaseH, so a new base height moves them together.
// The five dots have fixed centres from x = 40 to x = 180 and don't follow kBaseW.
Canvas mouldBase() {
    Canvas c(kBaseW, kBaseH);
    cairo_t* cr = c.cr();
    rrect(cr, 8, kBaseH - 46, kBaseW - 16, 42, 16);
    paint(cr, hex(0x6fc1f0), 2.4, 1.0, 0.3);
    rrect(cr, 22, kBaseH - 40, kBaseW - 44, 12, 6);
    flat(cr, hex(0x3f8fc4), 0.5);
    for (int i = 0; i < 5; ++i) {
        circle(cr, 40 + i * 35, kBaseH - 16, 4);
        flat(cr, {1, 1, 1}, 0.7);
    }
    return c;
}

// The pop shape is drawn twice about one centre, at 1.14 for the outer wall and at 1.0 for the
// hollow. mouldFront uses the same two scales and popY, so the filled picture fits over this one
// although their canvases are centred at different heights.
Canvas mould(int m) {
    Canvas c(kMouldW, kMouldH);
    cairo_t* cr = c.cr();
    double cy = popY(kMouldCentre);
    popPath(cr, m, kMouldW / 2, cy, 1.14);
    paint(cr, hex(0xe4f6ff), 2.4, 0.85, 0.2);
    popPath(cr, m, kMouldW / 2, cy, 1.0);
    paint(cr, hex(0xb6e2f8), 2.0, 0.7, 0);
    glint(cr, kMouldW / 2 - 26, cy - 30, cy + 10, 5, 0.7);
    return c;
}

Canvas mouldFront(int m) {
    Canvas c(kMouldW, kMouldH);
    cairo_t* cr = c.cr();
    double cy = popY(kFrontCentre);
    Rgb col = popColour(m);
    popPath(cr, m, kMouldW / 2, cy, 1.0);
    paint(cr, col, 2.0, 1.0, 0.45);
    // cairo_clip uses up the path, so the shape is built again for it. The restore must come
    // before the 1.14 outline, which lies outside this clip and would be cut away.
    cairo_save(cr);
    popPath(cr, m, kMouldW / 2, cy, 1.0);
    cairo_clip(cr);
    popDetails(cr, m, kMouldW / 2, cy, col);
    cairo_restore(cr);
    // The outer wall gets an outline and no fill, so the ring between the two scales stays
    // unpainted apart from the line.
    popPath(cr, m, kMouldW / 2, cy, 1.14);
    outline(cr, 2.4);
    glint(cr, kMouldW / 2 - 26, cy - 30, cy + 10, 5, 0.6);
    return c;
}

Canvas mouldIcon(int m) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    // The stick goes first so that the pop covers its top end.
    rrect(cr, 29, 44, 6, 18, 3);
    paint(cr, hex(0xf3d39a), 1.6, 1.0, 0);
    popPath(cr, m, 32, 28, 0.34);
    paint(cr, popColour(m), 2.0, 1.0, 0.5);
    return c;
}

// The big choice button the labels sit on, and the labels, drawn `kLarge`
// times their first size: the first thing a child sees in the room.
constexpr double kLarge = 1.25;

// Coordinates stay in the 200 by 76 design and the scale enlarges them to a 250 by 95 canvas. When
// pressed, the face and its inset move down 2 points while the shadow stays, so the strip of
// shadow below shrinks from 5 points to 3.
Canvas choiceButton(bool pressed) {
    Canvas c(200 * kLarge, 76 * kLarge);
    cairo_t* cr = c.cr();
    cairo_scale(cr, kLarge, kLarge);
    double dy = pressed ? 2 : 0;
    rrect(cr, 3, 6, 194, 66, 33);
    flat(cr, outlineColour(), 0.25);
    rrect(cr, 3, 3 + dy, 194, 64, 32);
    paint(cr, pressed ? hex(0x3f9fd8) : hex(0x5cc0f5), 2.6, 1.0, 0.4);
    rrect(cr, 13, 11 + dy, 174, 48, 24);
    paint(cr, pressed ? hex(0xdaf0ff) : hex(0xf2fbff), 2.0, 1.0, 0);
    return c;
}

Canvas mouldLabel() {
    Canvas c(150 * kLarge, 50 * kLarge);
    cairo_t* cr = c.cr();
    cairo_scale(cr, kLarge, kLarge);
    for (int m = 1; m <= 4; ++m) {
        // Centres fall at 22, 57, 92 and 127, which leaves nearly equal margins in the 150-point
        // design width.
        double x = 22 + (m - 1) * 35;
        rrect(cr, x - 2, 36, 4, 12, 2);
        paint(cr, hex(0xf3d39a), 1.4, 1.0, 0);
        popPath(cr, m, x, 21, 0.24);
        paint(cr, popColour(m), 1.8, 1.0, 0.5);
    }
    return c;
}

Canvas stickLabel() {
    Canvas c(150 * kLarge, 50 * kLarge);
    cairo_t* cr = c.cr();
    cairo_scale(cr, kLarge, kLarge);
    const uint32_t cols[] = {0xf3d39a, 0xff8fb0, 0x7fd0ff, 0xa8e070};
    for (int i = 0; i < 4; ++i) {
        // Each stick needs its own save and restore, or the shifts and turns would add up from one
        // stick to the next. The turn of -0.5 radians leans the tops to the left.
        cairo_save(cr);
        cairo_translate(cr, 28 + i * 31, 25);
        cairo_rotate(cr, -0.5);
        rrect(cr, -6, -22, 12, 44, 6);
        paint(cr, hex(cols[i]), 2, 1.0, 0.4);
        cairo_restore(cr);
    }
    return c;
}

// Both states share the same geometry and differ in colour only, so swapping the pictures doesn't
// make the cell jump.
Canvas cell(bool selected) {
    Canvas c(78, 78);
    cairo_t* cr = c.cr();
    rrect(cr, 3, 3, 72, 72, 18);
    paint(cr, selected ? hex(0x9fdcff) : hex(0xeaf8ff), 2.4, 1.0, 0.3);
    rrect(cr, 9, 9, 60, 60, 13);
    line(cr, selected ? hex(0xffffff) : hex(0xbfe6fb), 2, 0.9);
    return c;
}

} // namespace

RESGEN_FAMILY("choice_icepop") {
    out.png("ice_maker_mxt-mxdp.png", mouldBase());
    for (int m = 1; m <= 4; ++m) {
        out.png(num("ice_maker_mxt_mxt_", m), mould(m));
        out.png(num("ice_maker_mxt_mjyl_mjyl_", m), mouldFront(m));
        out.png(num("ice_maker_sl_ice_ice_", m), mouldIcon(m));
    }
    out.png("ice_maker_slx_kdt.png", choiceButton(false));
    out.png("ice_maker_slx_kdtx.png", choiceButton(true));
    out.png("ice_maker_xzsl_tat.png", mouldLabel());
    out.png("ice_maker_xzsl_gz.png", stickLabel());
    out.png("ice_maker_ui_xzk_1.png", cell(false));
    out.png("ice_maker_ui_xzk_2.png", cell(true));
}
