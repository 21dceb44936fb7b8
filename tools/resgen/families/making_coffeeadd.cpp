// Coffee additions: the dispenser, its four buttons, water and milk streams,
// the hot cup and the cold glass with the coffee before and after.
#include "core/Registry.h"
#include "making_coffee.h"
#include "making_liquids.h"
#include "shapes/Buttons.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Dispenser centred at design (160, 206.4): canvas y = 356.4 - design y.
constexpr double kDW = 220, kDH = 300, kDTop = 356.4;
double dy(double designY) { return kDTop - designY; }

Canvas dispenser() {
    Canvas c(kDW, kDH);
    cairo_t* cr = c.cr();
    const double cx = kDW / 2;
    // back wall of the cup bay
    rrect(cr, 30, dy(215), kDW - 60, dy(70) - dy(215), 14);
    paint(cr, hex(0xcfe8f2), 2.4, 1.0, 0);
    // drip tray under the cup
    rrect(cr, 22, dy(78), kDW - 44, 20, 8);
    paint(cr, hex(0xa9b6c2), 2.4, 1.0, 0.3);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 40 + i * 23, dy(72));
        cairo_line_to(cr, 40 + i * 23, dy(64));
    }
    line(cr, hex(0x6f7f8f), 2, 0.8);
    // head with the button panel (buttons at design 297.6)
    rrect(cr, 12, 4, kDW - 24, dy(210) - 4, 30);
    paint(cr, hex(0x7fd0ff), 2.6, 1.0, 0.35);
    circle(cr, cx, dy(297.6), 40);
    paint(cr, hex(0xeaf8ff), 2.2, 1.0, 0);
    // two tanks at the top corners
    for (int side = 0; side < 2; ++side) {
        double x = side ? kDW - 44 : 22;
        rrect(cr, x, 14, 22, 56, 10);
        paint(cr, side ? milkColour() : hex(0xbfe6ff), 2.2, 1.0, 0.4);
    }
    // nozzle, opening at design 201
    cairo_move_to(cr, cx - 18, dy(212));
    cairo_line_to(cr, cx + 18, dy(212));
    cairo_line_to(cr, cx + 9, dy(199));
    cairo_line_to(cr, cx - 9, dy(199));
    cairo_close_path(cr);
    paint(cr, hex(0xc9d3dc), 2.2, 1.0, 0.3);
    return c;
}

void drop(cairo_t* cr, double x, double y, double r, Rgb c) {
    style::drop(cr, x, y, r);
    paint(cr, c, 2, 1.0, 0.5);
}

void milkBottle(cairo_t* cr, double x, double y, double s) {
    rrect(cr, x - 8 * s, y - 10 * s, 16 * s, 26 * s, 5 * s);
    paint(cr, milkColour(), 2, 1.0, 0.3);
    rrect(cr, x - 5 * s, y - 16 * s, 10 * s, 7 * s, 2 * s);
    paint(cr, hex(0x7fd0ff), 1.8, 1.0, 0);
    rrect(cr, x - 8 * s, y, 16 * s, 7 * s, 1);
    flat(cr, hex(0x7fd0ff));
}

void steam(cairo_t* cr, double x, double y) {
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * 7, y);
        cairo_curve_to(cr, x + i * 7 - 4, y - 5, x + i * 7 + 4, y - 9, x + i * 7, y - 14);
    }
    line(cr, hex(0xff6f5a), 2.6);
}

void flake(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 3; ++i) {
        double a = i * kPi / 3;
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    line(cr, outlineColour(), 4.4);
    for (int i = 0; i < 3; ++i) {
        double a = i * kPi / 3;
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    line(cr, hex(0x7fd0ff), 2.2);
}

// kind: 0 hot water, 1 hot milk, 2 cold water, 3 cold milk.
Canvas additionButton(int kind, bool pressed) {
    Canvas c(72, 72);
    cairo_t* cr = c.cr();
    bool hot = kind < 2, milk = kind % 2;
    shapes::roundButton(cr, 36, 35, 35, hot ? hex(0xff8f6a) : hex(0x6fb8ff), pressed);
    double d = pressed ? 1 : 0;
    if (milk) milkBottle(cr, 30, 40 + d, 1.2);
    else drop(cr, 30, 44 + d, 10, hex(0xbfe6ff));
    if (hot) steam(cr, 50, 38 + d);
    else flake(cr, 50, 28 + d, 8);
    return c;
}

// Streams from the nozzle (design 201) into the cup, centred at 160.8.
Canvas addStream(bool milk, int frame) {
    Canvas c(30, 80);
    Rgb col = milk ? milkColour() : hex(0xaee0ff);
    streamRibbon(c.cr(), 15, 0, 78, frame == 1 ? 8 : 7, frame == 3 ? -1.5 : (frame == 2 ? 1.5 : 0), col,
                 milk ? 0.95 : 0.8);
    return c;
}

// Hot cup at design (160, 120), 140 × 100 (saucer and rim whole inside):
// canvas y = 170 - design y.
constexpr double kHW = 140, kHH = 100, kHTop = 170;
const CupGeom kHot{kHW / 2 - 6, kHTop - 156, 42, 9, kHTop - 88, 28, kHTop - 82, 58};

Canvas hotCup(bool front) {
    Canvas c(kHW, kHH);
    if (front) cupFront(c.cr(), kHot, hex(0xfff6e0), hex(0x7fd0ff));
    else cupBack(c.cr(), kHot, hex(0xfff6e0));
    return c;
}

// Coffee in the hot cup; `centre` is the design y it is shown at, the
// surface sits just inside the rim (design 152).
Canvas hotDrink(double centre, bool milk) {
    Canvas c(kHW, kHH);
    double y = kHH / 2 - (152 - centre);
    coffeeSurface(c.cr(), kHot.cx, y, kHot.rimRx - 5, kHot.rimRy - 2, milk ? latteColour() : coffeeColour(), milk);
    return c;
}

// Cold glass at design (160, 134.4), 110 × 140: canvas y = 204.4 - design y.
constexpr double kCW = 110, kCH = 140, kCTop = 204.4;

Canvas coldGlass() {
    Canvas c(kCW, kCH);
    clearGlass(c.cr(), kCW / 2, kCTop - 198, kCH - 2, 84, 70, 20);
    return c;
}

// Coffee in the cold glass, shown at design y `centre`; it follows the
// glass's inside from its base (design 84) to `surface`.
Canvas coldDrink(double centre, double surface, Rgb col) {
    Canvas c(kCW, kCH);
    cairo_t* cr = c.cr();
    double top = kCH / 2 - (surface - centre), bottom = kCH / 2 - (84 - centre);
    double t = (kCTop - 198), b = kCH - 2; // glass top and bottom in the glass canvas
    auto halfAt = [&](double designY) {
        double gyy = kCTop - designY;
        return (84 + (70 - 84) * (gyy - t) / (b - t)) / 2 - 3.5;
    };
    tumbler(cr, kCW / 2, top, bottom, 2 * halfAt(surface), 2 * halfAt(84), 8);
    paint(cr, col, 0, 0.92, 0.3);
    ellipse(cr, kCW / 2, top, halfAt(surface), 3);
    flat(cr, lighter(col, 0.3), 0.9);
    return c;
}

} // namespace

RESGEN_FAMILY("making_coffeeadd") {
    out.png("kfmk_sjtbg.png", dispenser());
    for (int k = 0; k < 4; ++k) {
        out.png(num("kfmk_an", 2 * k + 1), additionButton(k, false));
        out.png(num("kfmk_an", 2 * k + 2), additionButton(k, true));
    }
    for (int f = 1; f <= 4; ++f) {
        out.png(num("kfmk_water_", f), addStream(false, f));
        out.png(num("kfmk_milk_", f), addStream(true, f));
    }
    out.png("bz_xbz_xbz_2.png", hotCup(false));
    out.png("bz_xbz_xbzq_2.png", hotCup(true));
    out.png("bz_xbz_xbz_1.png", coldGlass());
    // Before and after: water leaves the look, milk turns it light.
    out.png("bz_xbz_water_2.png", hotDrink(120, false));
    out.png("bz_xbz_milk_3.png", hotDrink(116.2, true));
    // The cold coffee is shown at 144 first and, after water, at 134.4.
    out.png("bz_xbz_water_1.png", coldDrink(144, 168, coffeeColour()));
    out.png("bz_xbz_milk_2.png", coldDrink(137.3, 176, latteColour()));
}
