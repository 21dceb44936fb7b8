// Smoothie filling and topping: the blender top with its button and
// streams, the four smoothies and the cup mask, the cream gun and the three
// cream layers.
#include "core/Registry.h"
#include "making_liquids.h"
#include "shapes/Buttons.h"
#include "shapes/Vessels.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Blender top centred at design (160, 403.2), 200 × 114; spout at design 346.
Canvas blenderTop() {
    Canvas c(200, 114);
    cairo_t* cr = c.cr();
    // motor housing: a rounded cap with vents and a row of speed lights
    rrect(cr, 20, 2, 160, 40, 16);
    paint(cr, hex(0x8a6ad8), 2.6, 1.0, 0.35);
    for (int k = 0; k < 4; ++k) {
        rrect(cr, 34 + k * 9, 12, 5, 20, 2.5);
        flat(cr, darker(hex(0x8a6ad8), 0.25), 0.8);
    }
    const Rgb lights[] = {hex(0x6fe08a), hex(0xffd34a), hex(0xff8a6a)};
    for (int k = 0; k < 3; ++k) {
        circle(cr, 128 + k * 15, 22, 5);
        paint(cr, lights[k], 1.8, 1.0, 0.7);
    }
    // collar joining the jar to the housing
    rrect(cr, 26, 36, 148, 10, 5);
    paint(cr, hex(0xc9d3dc), 2.2, 1.0, 0.3);
    // the jar, upside down, with froth gathering at its neck
    cairo_move_to(cr, 32, 44);
    cairo_line_to(cr, 168, 44);
    cairo_line_to(cr, 150, 96);
    cairo_line_to(cr, 50, 96);
    cairo_close_path(cr);
    paint(cr, hex(0xe6f6ff), 2.4, 0.55, 0.2);
    cairo_save(cr);
    cairo_move_to(cr, 32, 44);
    cairo_line_to(cr, 168, 44);
    cairo_line_to(cr, 150, 96);
    cairo_line_to(cr, 50, 96);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int k = 0; k < 9; ++k) {
        circle(cr, 58 + k * 11, 94 - (k % 2) * 4, 7 + (k % 3));
        flat(cr, {1, 1, 1}, 0.75);
    }
    // measuring marks on the right
    for (int k = 0; k < 3; ++k) {
        const double y = 56 + k * 12;
        cairo_move_to(cr, 148 - k * 4, y);
        cairo_line_to(cr, 138 - k * 4, y);
    }
    setColour(cr, outlineColour(), 0.45);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    glint(cr, 48, 52, 84, 5, 0.6);
    // button bezel (button at design 364.8, canvas 95)
    cairo_move_to(cr, 112, 104);
    cairo_line_to(cr, 88, 104);
    cairo_line_to(cr, 92, 112);
    cairo_line_to(cr, 108, 112);
    cairo_close_path(cr);
    paint(cr, hex(0xc9d3dc), 2.2, 1.0, 0.3);
    return c;
}

Canvas pushButton(bool pressed) {
    Canvas c(56, 56);
    shapes::roundButton(c.cr(), 28, 27, 27, hex(0x4cc35a), pressed);
    cairo_t* cr = c.cr();
    double d = pressed ? 1 : 0;
    cairo_move_to(cr, 20, 22 + d);
    cairo_line_to(cr, 28, 32 + d);
    cairo_line_to(cr, 36, 22 + d);
    line(cr, pal::cream, 4);
    return c;
}

const char* flavourName(int b) {
    static const char* n[] = {"cm", "mc", "xc", "qkl"};
    return n[b];
}

// From the spout (design 346) down to the cup's inside bottom (design 91);
// the scene ends it on the smoothie's surface.
Canvas stream(int b, int frame) {
    Canvas c(28, 256);
    streamRibbon(c.cr(), 14, 0, 254, 12, frame == 1 ? 1.6 : -1.6, smoothieColour(b), 0.95);
    return c;
}

Canvas smoothie(int b) {
    using namespace vessels;
    Canvas c(kCupW, kCupH);
    cairo_t* cr = c.cr();
    Rgb col = smoothieColour(b);
    smoothieRegion(cr);
    paint(cr, col, 0, 1.0, 0.35);
    cairo_save(cr);
    smoothieRegion(cr);
    cairo_clip(cr);
    Rand r(b + 3);
    for (int i = 0; i < 30; ++i) {
        circle(cr, r.range(10, kCupW - 10), r.range(0, kCupH), r.range(1.5, 3.5));
        flat(cr, b == 3 ? hex(0x4a2814) : lighter(col, 0.45), 0.6);
    }
    cairo_restore(cr);
    smoothieRegion(cr);
    line(cr, darker(col, 0.25), 1.6, 0.6);
    return c;
}

// The piping bag hangs from its top-right corner; its tip is 17.6 points
// right of and 21.6 above its lower-left corner, where the nozzle goes.
// The scene sweeps that corner so that the tip follows the cream's growing
// edge; the bag itself is drawn at kBagSize about its tip, leaving the
// upper right of the picture clear: a child-sized bag that stays inside the
// window halfway through each pass.
constexpr double kGunW = 180, kGunH = 245;
constexpr double kBagSize = 0.6;

Canvas gun() {
    Canvas c(kGunW, kGunH);
    cairo_t* cr = c.cr();
    double tx = 17.6, ty = kGunH - 21.6;
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, kBagSize, kBagSize);
    cairo_translate(cr, -tx, -ty);
    // a fat cone from the tip up to a rounded, twisted top at the upper right
    cairo_move_to(cr, tx + 4, ty - 10);
    cairo_curve_to(cr, 40, 150, 70, 70, 110, 22);
    cairo_curve_to(cr, 130, 0, 178, 30, 166, 62);
    cairo_curve_to(cr, 130, 110, 70, 180, tx + 10, ty + 2);
    cairo_close_path(cr);
    paint(cr, hex(0xfff0f6), 2.6, 0.95, 0.45);
    // cream inside, seen through the bag
    cairo_move_to(cr, tx + 10, ty - 8);
    cairo_curve_to(cr, 46, 160, 70, 110, 92, 84);
    cairo_curve_to(cr, 110, 96, 120, 110, 126, 104);
    cairo_curve_to(cr, 100, 136, 60, 180, tx + 14, ty - 2);
    cairo_close_path(cr);
    flat(cr, hex(0xfffdf6), 0.95);
    // stripes and the twisted end
    cairo_move_to(cr, 60, 150);
    cairo_line_to(cr, 100, 176);
    cairo_move_to(cr, 84, 110);
    cairo_line_to(cr, 128, 136);
    line(cr, hex(0xff8fb0), 4, 0.7);
    cairo_move_to(cr, 140, 20);
    cairo_line_to(cr, 172, 6);
    line(cr, outlineColour(), 9);
    cairo_move_to(cr, 140, 20);
    cairo_line_to(cr, 172, 6);
    line(cr, hex(0xff8fb0), 5);
    glint(cr, 92, 50, 90, 4, 0.5);
    return c;
}

Canvas nozzle() {
    Canvas c(30, 30);
    cairo_t* cr = c.cr();
    style::star(cr, 15, 15, 13, 8, 6, 0, 0.4);
    paint(cr, hex(0xc9d3dc), 2.2, 1.0, 0.5);
    circle(cr, 15, 15, 4);
    flat(cr, hex(0x8a9aaa));
    return c;
}

// Whipped cream on the cup: three tiers over the rim (canvas y 123), each
// layer picture adds a tier on top, so layer 3 is the whole dome. The strip
// wipe shows the right-most 250 points, the whole width.
constexpr double kCreamW = 250, kCreamH = 160, kRimLine = 123;

void tier(cairo_t* cr, double cx, double bottom, double top, double half) {
    int lobes = 5;
    double w = 2 * half / lobes;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - half, bottom);
    cairo_curve_to(cr, cx - half - 6, bottom - 8, cx - half, top + 8, cx - half + 6, top + 4);
    for (int i = 0; i < lobes; ++i) {
        double x0 = cx - half + i * w;
        cairo_curve_to(cr, x0 + w * 0.3, top - 6, x0 + w * 0.7, top - 6, x0 + w, top + 4);
    }
    cairo_curve_to(cr, cx + half + 6, top + 8, cx + half + 6, bottom - 8, cx + half, bottom);
    cairo_close_path(cr);
    paint(cr, hex(0xfffdf6), 2.4, 1.0, 0.5);
}

Canvas cream(int layers) {
    Canvas c(kCreamW, kCreamH);
    cairo_t* cr = c.cr();
    double cx = kCreamW / 2;
    if (layers >= 3) {
        tier(cr, cx, 52, 16, 34);
        cairo_move_to(cr, cx - 8, 18);
        cairo_curve_to(cr, cx - 6, 4, cx + 2, 2, cx + 10, 4);
        cairo_curve_to(cr, cx + 4, 8, cx + 4, 14, cx + 8, 18);
        cairo_close_path(cr);
        paint(cr, hex(0xfffdf6), 2.2, 1.0, 0.4);
    }
    if (layers >= 2) tier(cr, cx, 90, 46, 50);
    tier(cr, cx, kRimLine + 4, 82, 64);
    return c;
}

} // namespace

RESGEN_FAMILY("making_smoothie") {
    out.png("bsj_bsj_1.png", blenderTop());
    out.png("bsj_bsj_2.png", pushButton(false));
    out.png("bsj_bsj_3.png", pushButton(true));
    for (int b = 0; b < 4; ++b) {
        std::string p = std::string("bsj_") + flavourName(b) + "_";
        out.png(p + "1.png", stream(b, 1));
        out.png(p + "2.png", stream(b, 2));
        out.png(num("bz_bs_sm_", b + 1), smoothie(b));
    }
    out.png("bz_mask_1.png", vessels::cupMask());
    out.png("nyg_nyg_2.png", gun());
    out.png("nyg_nyg_3.png", nozzle());
    for (int l = 1; l <= 3; ++l) out.png(num("nyg_ny_", l), cream(l));
}
