// Start menu: the "Little Sips" logo, the opening splash, the gallery
// backdrop and the six drink buttons with their selected twins.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/Backdrop.h"
#include "shapes/Treats.h"

#include <cmath>
#include <string>

namespace {

using namespace resgen;
using namespace resgen::style;
using Treat = void (*)(cairo_t*, double, double, double);

// Two short lines: low enough to sit at 0.92 of the screen height without
// being cut off, narrow enough to clear the music switch at its left.
Canvas logo() {
    const double w = 196, h = 78;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 6, w - 6, h - 9, 28);
    setColor(cr, shade(pal::pink, -0.4));
    cairo_fill(cr);
    roundedRect(cr, 3, 3, w - 6, h - 9, 28);
    paint(cr, pal::cream, {2.5, 0.08, 0.3});
    label(cr, "Little", 74, 22, 24, pal::orange, 2.6);
    label(cr, "Sips", 78, 50, 38, pal::cherry, 3.0);
    treats::colaGlass(cr, w - 40, h / 2 + 2, 50);
    backdrop::sparkle(cr, 18, 16, 6, pal::lemon);
    backdrop::sparkle(cr, w - 14, h - 14, 5, pal::lemon);
    return c;
}

Canvas splash() {
    Canvas c(290, 240);
    cairo_t* cr = c.cr();
    circle(cr, 145, 122, 112);
    paint(cr, pal::lemon, {2.5, 0.15, 0.3});
    cairo_save(cr);
    circle(cr, 145, 122, 112);
    cairo_clip(cr);
    backdrop::rays(cr, 145, 122, pal::white, 0.3, 16);
    cairo_restore(cr);
    treats::iceCreamCone(cr, 70, 140, 110);
    treats::smoothieCup(cr, 220, 140, 110);
    treats::colaGlass(cr, 145, 122, 150);
    for (auto [x, y] : {std::pair{40.0, 50.0}, std::pair{250.0, 60.0}, std::pair{145.0, 220.0}})
        backdrop::sparkle(cr, x, y, 10, pal::white);
    return c;
}

// The newest saved pictures hang on a line over a soft panel. The panel
// stays below the lower drink buttons, which it is drawn over.
Canvas galleryBackdrop() {
    const double w = 310, h = 104;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 8, w - 6, h - 11, 18);
    setColor(cr, pal::cream, 0.7);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline, 0.35);
    cairo_set_line_width(cr, 1.5);
    const double dash[] = {5, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, 8, 9);
    cairo_curve_to(cr, 80, 16, 230, 16, w - 8, 9);
    stroke(cr, 2);
    // Pegs where the three pictures hang (their centres are 97 points apart).
    const Rgb pegs[] = {pal::cherry, pal::sky, pal::leaf};
    for (int i = 0; i < 3; ++i) {
        const double x = w / 2 + (i - 1) * 97;
        roundedRect(cr, x - 4, 4, 8, 18, 3);
        paint(cr, pegs[i], {1.6, 0.15, 0.5});
    }
    for (double x : {8.0, w - 8}) {
        circle(cr, x, 9, 4);
        paint(cr, pal::wood, {1.4, 0.1, 0.4});
    }
    return c;
}

// The frame of an enlarged gallery picture, a nine-slice: a white photo
// border with a soft shadow below right, so the picture reads as a photo
// lying over the menu. The corners (16 points) keep their size; the
// picture covers the middle from 10 points in.
Canvas photoFrame() {
    const double w = 48, h = 48;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 4; ++i) {
        roundedRect(cr, 3 + i * 0.6, 4 + i * 0.6, w - 5 - i * 1.2, h - 5 - i * 1.2, 7);
        setColor(cr, pal::outline, 0.07);
        cairo_fill(cr);
    }
    roundedRect(cr, 1, 1, w - 5, h - 5, 5);
    setColor(cr, pal::milk);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c;
}

// A round badge; the selected twin lights up with a lemon ring and a brighter face.
// 116 wide: with the menus' overlap of 30 three fit across, and the lower
// row stays clear of the gallery.
Canvas drinkButton(Rgb base, Treat treat, bool selected) {
    Canvas c(116, 116);
    cairo_t* cr = c.cr();
    cairo_translate(cr, -4, -4);
    if (selected) {
        blob(cr, 62, 62, 54, 0.04, 10); // its scallops stay inside the canvas
        setColor(cr, pal::lemon);
        cairo_fill_preserve(cr);
        stroke(cr, 1.8);
    }
    circle(cr, 62, 64, 51);
    setColor(cr, shade(base, -0.45));
    cairo_fill(cr);
    circle(cr, 62, 62, 51);
    paint(cr, pal::cream, {2.5, 0.08, 0});
    circle(cr, 62, 62, 45);
    paint(cr, selected ? shade(base, 0.2) : base, {1.5, 0.2, 0.45});
    treat(cr, 62, 66, 78);
    return c;
}

} // namespace

RESGEN_FAMILY("ui_start") {
    out.png("sy_logo.png", logo());
    out.png("sy_kjic.png", splash());
    out.png("sd_blbg.png", galleryBackdrop());
    out.png("sy_photo.png", photoFrame());
    struct Button {
        Rgb base;
        Treat treat;
    };
    // sy_ic1 ice cream ... sy_ic6 cola.
    const Button buttons[] = {{pal::pink, treats::iceCreamCone}, {pal::lime, treats::juiceGlass},
                              {pal::lilac, treats::smoothieCup}, {pal::sky, treats::icePop},
                              {pal::caramel, treats::coffeeCup}, {pal::cherry, treats::colaGlass}};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        out.png("sy_ic" + n + ".png", drinkButton(buttons[i].base, buttons[i].treat, false));
        out.png("sy_ic" + n + "_1.png", drinkButton(buttons[i].base, buttons[i].treat, true));
    }
}
