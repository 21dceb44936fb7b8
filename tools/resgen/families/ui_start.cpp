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

// One line, short enough to sit at 0.92 of the screen height without
// being cut off at the top.
Canvas logo() {
    const double w = 280, h = 76;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 6, w - 8, h - 10, (h - 10) / 2);
    setColor(cr, shade(pal::pink, -0.4));
    cairo_fill(cr);
    roundedRect(cr, 4, 3, w - 8, h - 10, (h - 10) / 2);
    paint(cr, pal::cream, {2.5, 0.08, 0.3});
    const double size = 44;
    const double little = labelWidth(cr, "Little ", size * 0.8), sips = labelWidth(cr, "Sips", size);
    const double x0 = 24 + (w - 24 - 64 - little - sips) / 2;
    label(cr, "Little", x0 + little / 2 - 4, h / 2 - 1, size * 0.8, pal::orange, 3);
    label(cr, "Sips", x0 + little + sips / 2, h / 2 - 3, size, pal::cherry, 3.2);
    treats::colaGlass(cr, w - 42, h / 2 + 4, 46);
    backdrop::sparkle(cr, 22, 16, 7, pal::lemon);
    backdrop::sparkle(cr, w - 16, h - 14, 6, pal::lemon);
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

// The board under the three newest saved pictures (each about 70 × 106).
Canvas galleryBackdrop() {
    Canvas c(310, 140);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 6, 302, 128, 20);
    paint(cr, pal::wood, {2.5, 0.12, 0.2});
    roundedRect(cr, 14, 16, 282, 108, 14);
    paint(cr, shade(pal::cream, -0.05), {1.6, 0.08, 0});
    for (int i = 0; i < 3; ++i) {
        const double x = 155 + (i - 1) * 97;
        roundedRect(cr, x - 38, 17, 76, 106, 6);
        setColor(cr, pal::white, 0.7);
        cairo_fill_preserve(cr);
        setColor(cr, pal::outline, 0.3);
        cairo_set_line_width(cr, 1.2);
        const double dash[] = {4, 4};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    for (double x : {20.0, 290.0}) {
        circle(cr, x, 20, 4);
        paint(cr, pal::cherry, {1.2, 0.1, 0.6});
    }
    return c;
}

// A round badge; the selected twin lights up with a lemon ring and a brighter face.
Canvas drinkButton(Rgb base, Treat treat, bool selected) {
    Canvas c(124, 124);
    cairo_t* cr = c.cr();
    if (selected) {
        blob(cr, 62, 62, 58, 0.05, 10);
        setColor(cr, pal::lemon);
        cairo_fill_preserve(cr);
        stroke(cr, 1.8);
    }
    circle(cr, 62, 64.5, 52);
    setColor(cr, shade(base, -0.45));
    cairo_fill(cr);
    circle(cr, 62, 62, 52);
    paint(cr, pal::cream, {2.5, 0.08, 0});
    circle(cr, 62, 62, 45);
    paint(cr, selected ? shade(base, 0.2) : base, {1.5, 0.2, 0.45});
    treat(cr, 62, 66, 78);
    return c;
}

}  // namespace

RESGEN_FAMILY("ui_start") {
    out.png("sy_logo.png", logo());
    out.png("sy_kjic.png", splash());
    out.png("sd_blbg.png", galleryBackdrop());
    struct Button { Rgb base; Treat treat; };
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
