// Blender of the smoothie chain: jar, base, lid, knob, the four bases in the
// jar (plain, with ice, blending, blended), the ice bowl, the milk carton,
// its stream and the milk rising in the jar.
#include "core/Registry.h"
#include "making_fruits.h"
#include "making_liquids.h"
#include "shapes/Buttons.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Jar centred at design (160, 153.6), 170 × 250: canvas y = 278.6 - design y.
// Inside: straight walls from x 101 to 219, floor at design 100, rim at
// 276.5 so the rim's outline stays inside the canvas.
constexpr double kJW = 170, kJH = 250, kJTop = 278.6;
double jy(double designY) { return kJTop - designY; }

Canvas jar() {
    Canvas c(kJW, kJH);
    cairo_t* cr = c.cr();
    // handle
    rrect(cr, 140, jy(250), 26, jy(130) - jy(250), 12);
    paint(cr, hex(0xe6f6ff), 2.4, 0.6, 0.2);
    // glass
    rrect(cr, 14, jy(276.5), 142, jy(96) - jy(276.5), 12);
    paint(cr, hex(0xe6f6ff), 2.6, 0.3, 0.2);
    glint(cr, 28, jy(260), jy(120), 6, 0.6);
    for (int i = 1; i <= 3; ++i) {
        cairo_move_to(cr, 130, jy(100 + i * 40));
        cairo_line_to(cr, 146, jy(100 + i * 40));
    }
    line(cr, outlineColour(), 2, 0.5);
    // opaque collar that sits in the base and hides what is below the floor
    rrect(cr, 8, jy(100), 154, jy(58) - jy(100), 14);
    paint(cr, hex(0x8a6ad8), 2.6, 1.0, 0.3);
    return c;
}

// Base centred at design (160, 144), 220 × 272: the motor block fills design
// 10..96, its outline ending inside the canvas.
Canvas base() {
    Canvas c(220, 272);
    cairo_t* cr = c.cr();
    double top = 280;
    rrect(cr, 14, top - 96, 192, 86, 26);
    paint(cr, hex(0xffb3cf), 2.6, 1.0, 0.35);
    rrect(cr, 24, top - 23, 172, 11, 5.5);
    flat(cr, hex(0xe88fb0), 0.8);
    return c;
}

Canvas lid() {
    Canvas c(150, 40);
    cairo_t* cr = c.cr();
    rrect(cr, 6, 14, 138, 24, 10);
    paint(cr, hex(0x8a6ad8), 2.6, 1.0, 0.35);
    rrect(cr, 56, 3, 38, 14, 6);
    paint(cr, hex(0xc9b8ff), 2.2, 1.0, 0.3);
    return c;
}

Canvas knobPlate() {
    Canvas c(84, 64);
    cairo_t* cr = c.cr();
    rrect(cr, 3, 3, 78, 58, 20);
    paint(cr, hex(0xfff3f8), 2.4, 1.0, 0.2);
    for (int i = 0; i < 3; ++i) {
        double a = -kPi / 2 + i * kPi / 4;
        circle(cr, 42 + 25 * std::cos(a) * 1.1, 32 + 25 * std::sin(a) * 0.9, 2.6);
        flat(cr, outlineColour(), 0.7);
    }
    return c;
}

Canvas knob() {
    Canvas c(50, 50);
    cairo_t* cr = c.cr();
    circle(cr, 25, 25, 22);
    paint(cr, hex(0xffd34a), 2.6, 1.0, 0.4);
    rrect(cr, 21, 5, 8, 22, 4);
    paint(cr, hex(0xe8323c), 2, 1.0, 0);
    return c;
}

const char* baseName(int b) {
    static const char* n[] = {"cm", "mc", "xc", "qkl"};
    return n[b];
}

// The fruit in a base's jar pictures: strawberry, mango, blueberry, chocolate.
void piece(cairo_t* cr, int b, double x, double y, double s, double a) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    switch (b) {
    case 0: drawFruit(cr, 3, 0, 0, s); break;
    case 1:
        rrect(cr, -s * 0.4, -s * 0.4, s * 0.8, s * 0.8, s * 0.18);
        paint(cr, hex(0xffb638), 2, 1.0, 0.4);
        break;
    case 2: drawFruit(cr, 8, 0, 0, s); break;
    default:
        rrect(cr, -s * 0.45, -s * 0.3, s * 0.9, s * 0.6, s * 0.08);
        paint(cr, hex(0x6b3b22), 2, 1.0, 0.3);
        cairo_move_to(cr, 0, -s * 0.3);
        cairo_line_to(cr, 0, s * 0.3);
        line(cr, hex(0x4a2814), 1.4);
        break;
    }
    cairo_restore(cr);
}

void iceCube(cairo_t* cr, double x, double y, double s, double a) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    rrect(cr, -s / 2, -s / 2, s, s, s * 0.22);
    paint(cr, iceColour(), 2, 0.85, 0.6);
    cairo_restore(cr);
}

// Material pictures (frames 1..3) at design (160, 169): canvas 118 × 150,
// design y = 244 - canvas y; the floor is at design 100 (canvas 144).
Canvas material(int b, int frame) {
    Canvas c(118, 150);
    cairo_t* cr = c.cr();
    Rand r(b * 11 + 1);
    if (frame == 3) {
        // blending: a swirl of the base colour with bits
        cairo_move_to(cr, 2, 148);
        cairo_line_to(cr, 2, 80);
        cairo_curve_to(cr, 30, 60, 60, 100, 116, 70);
        cairo_line_to(cr, 116, 148);
        cairo_close_path(cr);
        paint(cr, smoothieColour(b), 0, 0.95, 0.3);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 59, 112, 26, 0.4, 5.2);
        line(cr, lighter(smoothieColour(b), 0.5), 6, 0.8);
        for (int i = 0; i < 6; ++i) piece(cr, b, r.range(14, 104), r.range(84, 140), 16, r.range(0, 6));
        return c;
    }
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i) {
            double x = 18 + i * 27 + (row % 2) * 12 + r.range(-3, 3);
            double y = 130 - row * 22 + r.range(-3, 3);
            if (x > 104) continue;
            piece(cr, b, x, y, 28, r.range(-0.6, 0.6));
        }
    if (frame == 2) {
        iceCube(cr, 30, 66, 24, 0.3);
        iceCube(cr, 62, 60, 26, -0.2);
        iceCube(cr, 90, 68, 23, 0.5);
    }
    return c;
}

// Blended smoothie at design (160, 177.6): canvas 118 × 170, design y =
// 262.6 - canvas y; it fills the jar from the floor to design 250.
Canvas blended(int b, int frame) {
    Canvas c(118, 170);
    cairo_t* cr = c.cr();
    Rgb col = smoothieColour(b);
    double top = 262.6 - 250 + (frame == 2 ? 2 : 0);
    cairo_move_to(cr, 1, 164);
    cairo_line_to(cr, 1, top + 4);
    for (int i = 0; i < 6; ++i) {
        double x0 = 1 + i * 19.3;
        cairo_curve_to(cr, x0 + 6, top - 4 + (i + frame) % 2 * 6, x0 + 13, top - 4 + (i + frame + 1) % 2 * 6, x0 + 19.3,
                       top + 4);
    }
    cairo_line_to(cr, 117, 164);
    cairo_close_path(cr);
    paint(cr, col, 0, 0.95, 0.4);
    Rand r(b * 5 + frame);
    for (int i = 0; i < 9; ++i) {
        circle(cr, r.range(10, 108), r.range(top + 14, 150), r.range(2.5, 5));
        flat(cr, lighter(col, 0.45), 0.7);
    }
    return c;
}

// Ice in a little bowl, dragged into the jar.
Canvas iceBowl() {
    Canvas c(96, 76);
    cairo_t* cr = c.cr();
    iceCube(cr, 30, 32, 24, 0.3);
    iceCube(cr, 56, 28, 25, -0.3);
    iceCube(cr, 44, 16, 22, 0.1);
    iceCube(cr, 70, 38, 20, 0.6);
    cairo_move_to(cr, 6, 38);
    cairo_line_to(cr, 90, 38);
    cairo_curve_to(cr, 88, 66, 70, 72, 48, 72);
    cairo_curve_to(cr, 26, 72, 8, 66, 6, 38);
    cairo_close_path(cr);
    paint(cr, hex(0x7fd0ff), 2.4, 1.0, 0.4);
    return c;
}

// Milk carton turning about its centre; its mouth (top centre) pours at −120°.
Canvas carton() {
    Canvas c(70, 110);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 10, 34);
    cairo_line_to(cr, 35, 8);
    cairo_line_to(cr, 60, 34);
    cairo_line_to(cr, 60, 106);
    cairo_line_to(cr, 10, 106);
    cairo_close_path(cr);
    paint(cr, milkColour(), 2.4, 1.0, 0.3);
    cairo_rectangle(cr, 10, 56, 50, 30);
    flat(cr, hex(0x7fd0ff));
    circle(cr, 35, 71, 10);
    paint(cr, milkColour(), 1.8, 1.0, 0);
    cairo_move_to(cr, 10, 34);
    cairo_line_to(cr, 60, 34);
    line(cr, outlineColour(), 2);
    rrect(cr, 30, 2, 10, 10, 3);
    paint(cr, hex(0x7fd0ff), 2, 1.0, 0);
    return c;
}

// Milk falling from the carton's mouth (design 112, 318) into the jar.
Canvas milkStream(int frame) {
    Canvas c(40, 118);
    streamRibbon(c.cr(), 29.6, 0, 116, 8, frame == 1 ? 1.5 : -1.5, milkColour(), 0.95);
    return c;
}

// Milk in the jar, rising from design 120 to 168 (centre); its lower part
// hides behind the jar's collar.
Canvas milkInJar() {
    Canvas c(118, 110);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 8, 118, 102);
    flat(cr, milkColour(), 0.7);
    ellipse(cr, 59, 8, 59, 3);
    flat(cr, {1, 1, 1}, 0.9);
    return c;
}

} // namespace

RESGEN_FAMILY("making_blender") {
    out.png("jbj_jbj_1.png", jar());
    out.png("jbj_jbj_2.png", base());
    out.png("jbj_jbj_3.png", lid());
    out.png("jbj_an_1.png", knobPlate());
    out.png("jbj_an_3.png", knob());
    out.png("xzsl_zz_2.png", iceBowl());
    out.png("tool_gj_milk.png", carton());
    out.png("tool_gj_milk_1.png", milkStream(1));
    out.png("tool_gj_milk_2.png", milkStream(2));
    out.png("jbj_nn_1.png", milkInJar());
}

RESGEN_FAMILY("making_blender_bases") {
    for (int b = 0; b < 4; ++b) {
        std::string p = std::string("jbj_") + baseName(b) + "_";
        for (int f = 1; f <= 3; ++f) out.png(p + std::to_string(f) + ".png", material(b, f));
        out.png(p + "4.png", blended(b, 1));
        out.png(p + "5.png", blended(b, 2));
    }
}
