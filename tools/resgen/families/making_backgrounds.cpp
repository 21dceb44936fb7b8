// Room backgrounds of the choice and making scenes, and the counter strips
// the machines and cups stand on.
#include "core/Registry.h"
#include "making_scenery.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Coffee kind choice: a warm café wall with a menu board and cups on a shelf.
void cafeWall(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xffe2b8), hex(0xf7c98e));
    wallStripes(cr, hex(0xfff3dc), 18, 22, 0.55);
    cairo_rectangle(cr, 0, 400, kBgW, 80);
    paint(cr, hex(0xb9774a), 0, 1.0, 0);
    woodGrain(cr, 400, 480, hex(0x7e4a2a), 3);
    cairo_rectangle(cr, -4, 392, kBgW + 8, 12);
    paint(cr, hex(0xd99a63), 2.2, 1.0, 0);
    shelf(cr, 30, 60, 260, hex(0xc98a55));
    for (int i = 0; i < 5; ++i) {
        double x = 58 + i * 51;
        tumbler(cr, x, 36, 60, 30, 22, 5);
        paint(cr, i % 2 ? hex(0xff9fb3) : hex(0x9fd7ff), 2, 1.0, 0.3);
        ellipse(cr, x, 36, 15, 4);
        paint(cr, hex(0x7a4a2a), 1.6, 1.0, 0);
    }
    out.jpg("ui_jmbg.jpg", c, 86);
}

// Smoothie base choice: a bright juice bar with polka dots.
void smoothieBar(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xc9f4de), hex(0x9fe6c4));
    wallDots(cr, {1, 1, 1}, 36, 6, 0.45);
    awning(cr, 0, 34, hex(0xff8fb0), hex(0xfff4e6), 8);
    cairo_rectangle(cr, 0, 420, kBgW, 60);
    paint(cr, hex(0xffb36b), 0, 1.0, 0);
    cairo_rectangle(cr, -4, 412, kBgW + 8, 12);
    paint(cr, hex(0xffd49a), 2.2, 1.0, 0);
    out.jpg("xzsc_bg_1.jpg", c, 86);
}

// Ice-pop kitchen: pale blue tiles and a counter line.
void popKitchen(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xdff3ff), hex(0xb9e2fb));
    wallTiles(cr, {1, 1, 1}, 40, 0.8);
    // The details flank the mould under the machine, inside the middle 216
    // points that a 20:9 screen still shows and the band a 3:4 one keeps,
    // and clear of the widest mould (design x 104-216): the shelf at design
    // x 52-100, the window at 222-266, both between design y 140 and 214.
    window(cr, 228, 272, 32, 44, hex(0xffd27a));
    shelf(cr, 52, 338, 48, hex(0xffb86b));
    for (int i = 0; i < 2; ++i) {
        double x = 66 + i * 21;
        rrect(cr, x - 9, 310, 18, 28, 7);
        paint(cr, popColour(i + 1), 2, 1.0, 0.4);
        rrect(cr, x - 2.5, 301, 5, 12, 2.5);
        paint(cr, hex(0xf3d39a), 1.6, 1.0, 0);
    }
    out.png("ice_maker_ui_bgt_1.png", c);
}

// Freezer room: cool blue with snowflakes.
void freezerRoom(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xbfe6ff), hex(0x8fcdf5));
    wallTiles(cr, {1, 1, 1}, 40, 0.5);
    Rand r(11);
    for (int i = 0; i < 16; ++i) snowflake(cr, r.range(10, 310), r.range(10, 300), r.range(5, 11), 0.8);
    out.png("ice_maker_ui_bgt_2.png", c);
}

// Ice-cream parlour: striped wall, awning and a front counter. The tub's
// shelf is part of the tub's picture: the decoration and the display show
// this wall without the tub.
void parlour(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xffe9f0), hex(0xffd3e1));
    wallStripes(cr, {1, 1, 1}, 20, 20, 0.6);
    awning(cr, 0, 40, hex(0xff7fa6), hex(0xfff8f0), 8);
    counter(cr, 420, 14, hex(0x9bd8f2), hex(0xe8f8ff));
    wallDots(cr, {1, 1, 1}, 26, 3.5, 0.5, 440, 480);
    out.jpg("cm_ui_bgt.jpg", c, 86);
}

// Juice bar wall behind the glass of the juice ice scene (the table strip is separate).
void juiceWall(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xfff1b8), hex(0xffd98a));
    wallDots(cr, hex(0xffb84a), 40, 7, 0.35);
    // Below the display's buttons and inside what a 20:9 screen shows.
    window(cr, 56, 160, 76, 84, hex(0x8fd46a));
    window(cr, 188, 160, 76, 84, hex(0x8fd46a));
    out.jpg("ui_ytbg3.jpg", c, 86);
}

// Coffee making kitchen: cream tiles over a brown wainscot.
void coffeeKitchen(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xfff1dc), hex(0xf5dcb8));
    wallTiles(cr, hex(0xe8c9a0), 32, 0.8, 0, 300);
    cairo_rectangle(cr, 0, 300, kBgW, 180);
    paint(cr, hex(0xc98d5c), 0, 1.0, 0);
    woodGrain(cr, 300, 480, hex(0x8a5532), 5);
    cairo_rectangle(cr, -4, 294, kBgW + 8, 10);
    paint(cr, hex(0xe6b27e), 2.2, 1.0, 0);
    shelf(cr, 190, 70, 110, hex(0xc98a55));
    for (int i = 0; i < 3; ++i) {
        rrect(cr, 202 + i * 32, 36, 24, 34, 6);
        paint(cr, i == 1 ? hex(0xff9f7a) : hex(0x8fd0b5), 2, 1.0, 0.3);
    }
    out.jpg("ui_makebg.jpg", c, 86);
}

// Blender and smoothie kitchen: pastel wall and a counter at the bottom.
void smoothieKitchen(Output& out) {
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    wallGradient(cr, hex(0xffe6f2), hex(0xf9cfe6));
    wallTiles(cr, {1, 1, 1}, 36, 0.7, 0, 440);
    shelf(cr, 20, 110, 90, hex(0xffb86b));
    circle(cr, 45, 96, 13);
    paint(cr, hex(0xffd34a), 2, 1.0, 0.4);
    circle(cr, 80, 96, 13);
    paint(cr, hex(0xff6f7d), 2, 1.0, 0.4);
    counter(cr, 436, 10, hex(0xa8dcc8), hex(0xf0fff8));
    out.png("ui_bg_1.png", c);
}

// Counter strip for the coffee scenes: a light top band objects stand on.
void coffeeCounter(Output& out) {
    Canvas c(320, 96);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, -4, 24, 328, 76);
    paint(cr, hex(0xa8683e), 2.4, 1.0, 0);
    woodGrain(cr, 26, 96, hex(0x6e3e22), 9);
    cairo_rectangle(cr, -4, 1.5, 328, 24);
    paint(cr, hex(0xf0d2a8), 2.4, 1.0, 0.15);
    out.png("ui_makeslb.png", c);
}

// Counter the ice-pop moulds stand on (placed by its lower-left corner).
void popCounter(Output& out) {
    Canvas c(320, 80);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, -4, 22, 328, 62);
    paint(cr, hex(0x7cc6ee), 2.4, 1.0, 0);
    for (int i = 0; i < 8; ++i) {
        rrect(cr, 10 + i * 40, 36, 28, 30, 6);
        flat(cr, {1, 1, 1}, 0.25);
    }
    cairo_rectangle(cr, -4, 1.5, 328, 22);
    paint(cr, hex(0xeaf8ff), 2.4, 1.0, 0.15);
    out.png("ice_maker_ui_zzt.png", c);
}

// Table strip of the juice scenes, placed 40 points below the screen's bottom.
void juiceTable(Output& out) {
    Canvas c(320, 120);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, -4, 30, 328, 94);
    paint(cr, hex(0xd99254), 2.4, 1.0, 0);
    woodGrain(cr, 34, 120, hex(0x99582c), 13);
    cairo_rectangle(cr, -4, 1.5, 328, 30);
    paint(cr, hex(0xffd9a6), 2.4, 1.0, 0.15);
    out.png("ui_bg_1-1.png", c);
}

} // namespace

RESGEN_FAMILY("making_backgrounds_a") {
    cafeWall(out);
    smoothieBar(out);
    popKitchen(out);
    freezerRoom(out);
}

RESGEN_FAMILY("making_backgrounds_b") {
    parlour(out);
    juiceWall(out);
    coffeeKitchen(out);
    smoothieKitchen(out);
}

RESGEN_FAMILY("making_counters") {
    coffeeCounter(out);
    popCounter(out);
    juiceTable(out);
}
