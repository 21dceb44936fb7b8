// Buttons of the final display scenes: share, e-mail, album, home, draw with
// its turning halo, and the eat / drink mode pair.
#include "core/Registry.h"
#include "shapes/Buttons.h"
#include "shapes/Icons.h"

#include <cmath>
#include <functional>

namespace {

using namespace resgen;
using Icon = std::function<void(cairo_t*, double cx, double cy, double s)>;

// Makes the buttons by drawing a round face and then calling an icon function on top of it, so one
// builder serves several buttons that differ only in colour and icon. Pressed or chosen twins come
// from the same builder with a flag, which keeps the pair aligned when the pictures are swapped.
// The halo is a separate picture without a face.
constexpr double kRound = 50; // the share row holds four of these

// The face has radius 24.5 and keeps its place in both states, while the icon moves down by 1 when
// pressed, from y = 24.5 to 25.5.
Canvas roundIconButton(Rgb base, const Icon& icon, bool pressed) {
    Canvas c(kRound, kRound);
    shapes::roundButton(c.cr(), kRound / 2, kRound / 2 - 0.5, kRound / 2 - 0.5, base, pressed);
    icon(c.cr(), kRound / 2, kRound / 2 + (pressed ? 0.5 : -0.5), 24);
    return c;
}

// Mode buttons are radio buttons: the chosen one glows with a lemon ring.
Canvas modeButton(Rgb base, const Icon& icon, bool chosen) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    if (chosen) {
        style::circle(cr, 32, 32, 31);
        style::setColor(cr, pal::lemon);
        // The path is kept so that the same circle can be outlined next.
        cairo_fill_preserve(cr);
        style::stroke(cr, 1.5);
    }
    // The chosen face shrinks from 29 to 27 so that about 4 units of the lemon disc of radius 31
    // stay visible around it.
    shapes::roundButton(cr, 32, 31.5, chosen ? 27 : 29, chosen ? style::shade(base, 0.1) : base, false);
    icon(cr, 32, 31, 30);
    return c;
}

Canvas drawButton(bool pressed) {
    Canvas c(60, 60);
    shapes::roundButton(c.cr(), 30, 29.5, 29.5, pal::sky, pressed);
    icons::pencil(c.cr(), 30, pressed ? 30.5 : 29.5, 30);
    return c;
}

// A soft sunburst that turns behind the draw button.
Canvas halo() {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    const double kPi = 3.14159265358979323846;
    for (int i = 0; i < 12; ++i) {
        // Each wedge covers 15 of its 30 degrees, so rays and gaps are equally wide. Wedge 1 runs
        // from 30 to 45 degrees.
        const double a0 = i * kPi / 6, a1 = a0 + kPi / 12;
        cairo_move_to(cr, 48, 48);
        cairo_arc(cr, 48, 48, 47, a0, a1);
        cairo_close_path(cr);
    }
    // The rays fade from 0.95 opacity at radius 10 to nothing at 47, where the wedges end, so no
    // hard rim shows. Inside radius 10 the first colour simply continues.
    cairo_pattern_t* p = cairo_pattern_create_radial(48, 48, 10, 48, 48, 47);
    cairo_pattern_add_color_stop_rgba(p, 0, pal::lemon.r, pal::lemon.g, pal::lemon.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, pal::lemon.r, pal::lemon.g, pal::lemon.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one made here.
    cairo_pattern_destroy(p);
    style::shine(cr, 48, 48, 30, 30, 0.5);
    return c;
}

} // namespace

RESGEN_FAMILY("ui_display_buttons") {
    for (bool pressed : {false, true}) {
        // Only these four use the "a" ending, as in ui_button_fba.png. The draw button counts 1
        // and 2, and the mode pair adds 1 for the chosen twin.
        const std::string a = pressed ? "a" : "";
        out.png("ui_button_fb" + a + ".png", roundIconButton(pal::blue, icons::share, pressed));
        out.png("ui_button_yj" + a + ".png", roundIconButton(pal::cherry, icons::envelope, pressed));
        out.png("ui_button_xc" + a + ".png", roundIconButton(pal::teal, icons::photo, pressed));
        out.png("ui_button_home" + a + ".png", roundIconButton(pal::orange, icons::house, pressed));
    }
    out.png("ui_draw_button1.png", drawButton(false));
    out.png("ui_draw_button2.png", drawButton(true));
    out.png("ui_draw_button_bg.png", halo());
    out.png("ui_button_eat.png", modeButton(pal::pink, icons::cookieBitten, false));
    out.png("ui_button_eat1.png", modeButton(pal::pink, icons::cookieBitten, true));
    out.png("ui_button_drink.png", modeButton(pal::mint, icons::cupWithStraw, false));
    out.png("ui_button_drink1.png", modeButton(pal::mint, icons::cupWithStraw, true));
}
