// Full-screen backgrounds of the start menu and the choice scenes, and the
// party garland laid over chosen backgrounds.
#include "core/Registry.h"
#include "shapes/Backdrop.h"

namespace {

using namespace resgen;
namespace bd = resgen::backdrop;

// Paints five pictures of bd::kW by bd::kH, from back to front: a wall first, then its pattern,
// then scenery or a counter over it. The party overlay is the exception, as it has no wall and
// leaves most of its canvas clear. Each function owns its canvas and returns it, and the family at
// the end writes it under its file name. The functions share no state, so their order does not
// matter.
Canvas startMenu() {
    Canvas c(bd::kW, bd::kH);
    cairo_t* cr = c.cr();
    bd::wall(cr, {0.50, 0.80, 1.0}, {1.0, 0.85, 0.90});
    bd::rays(cr, 160, 470, pal::white, 0.12, 18);
    bd::cloud(cr, 60, 80, 26, 0.9);
    bd::cloud(cr, 255, 140, 20, 0.85);
    bd::cloud(cr, 200, 40, 14, 0.7);
    // Rolling candy hills at the bottom, behind the gallery.
    cairo_move_to(cr, -10, 330);
    // The control points before and after (200, 320) lie on one straight line with it, so the two
    // curves join without a kink. The hill starts at x = -10 to keep its left outline out of the
    // picture.
    cairo_curve_to(cr, 80, 280, 160, 300, 200, 320);
    cairo_curve_to(cr, 250, 345, 300, 300, 330, 310);
    cairo_line_to(cr, 330, 490);
    cairo_line_to(cr, -10, 490);
    cairo_close_path(cr);
    style::paint(cr, pal::mint, {2.2, 0.12, 0});
    // The nearer hill is painted second and covers the lower part of the first.
    cairo_move_to(cr, -10, 380);
    cairo_curve_to(cr, 60, 350, 140, 360, 180, 380);
    cairo_curve_to(cr, 230, 400, 290, 360, 330, 372);
    cairo_line_to(cr, 330, 490);
    cairo_line_to(cr, -10, 490);
    cairo_close_path(cr);
    style::paint(cr, pal::lime, {2.2, 0.12, 0});
    for (int i = 0; i < 14; ++i) {
        // Height repeats every three dots and colour every two, so the pattern repeats only after
        // six. Dot 4, for example, is white at (104, 432).
        const double x = 12 + i * 23, y = 410 + (i % 3) * 22;
        style::circle(cr, x, y, 3);
        style::setColor(cr, i % 2 ? pal::pink : pal::white, 0.8);
        cairo_fill(cr);
    }
    for (auto [x, y] :
         {std::pair{30.0, 200.0}, std::pair{290.0, 230.0}, std::pair{140.0, 120.0}, std::pair{300.0, 60.0}})
        bd::sparkle(cr, x, y, 7, pal::white);
    return c;
}

Canvas colaBar() {
    Canvas c(bd::kW, bd::kH);
    cairo_t* cr = c.cr();
    bd::wall(cr, {1.0, 0.86, 0.78}, {1.0, 0.93, 0.86});
    bd::stripes(cr, pal::cherry, 0.16, 20, 400);
    // Low enough that on a tall screen, where the glass keeps to the bottom
    // and the wall grows about the middle, it still stands close over it.
    bd::window(cr, 40, 110, 110, 120);
    // A shelf with a row of round jars, kept inside the middle 260 points
    // that a 9:16 screen still shows of a background.
    style::roundedRect(cr, 170, 150, 116, 10, 4);
    style::paint(cr, pal::wood, {2, 0.1, 0});
    const Rgb jars[] = {pal::cherry, pal::lemon, pal::mint, pal::grape};
    for (int i = 0; i < 4; ++i) {
        style::roundedRect(cr, 176 + i * 27, 118, 24, 32, 8);
        style::paint(cr, jars[i], {1.8, 0.15, 0.5});
    }
    bd::counter(cr, 395, pal::wood, style::shade(pal::cherry, -0.1));
    return c;
}

Canvas juiceKitchen() {
    Canvas c(bd::kW, bd::kH);
    cairo_t* cr = c.cr();
    bd::wall(cr, {0.88, 0.97, 0.78}, {1.0, 0.97, 0.80});
    // Lemon-slice wallpaper.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows move right by 32, half the spacing of 64, so row 0 starts at x = 32 and row
            // 1 at x = 64. The last row is centred at y = 394, and the counter painted later at
            // 395 covers its lower half.
            const double x = 32 + col * 64 + (row % 2) * 32, y = 30 + row * 52;
            style::circle(cr, x, y, 11);
            style::setColor(cr, row % 2 ? pal::orange : pal::lemon, 0.35);
            cairo_fill(cr);
            // The smaller white disc leaves a coloured ring 4 wide, like a rind. At 0.35 opacity
            // it only pales the flesh.
            style::circle(cr, x, y, 7);
            style::setColor(cr, pal::white, 0.35);
            cairo_fill(cr);
        }
    bd::bunting(cr, -10, 20, 330, 20, 30, 9);
    bd::counter(cr, 395, pal::cream, pal::mint);
    return c;
}

Canvas smoothieParlour() {
    Canvas c(bd::kW, bd::kH);
    cairo_t* cr = c.cr();
    bd::wall(cr, {1.0, 0.82, 0.88}, {1.0, 0.92, 0.94});
    bd::polka(cr, pal::white, 0.45, 34, 6, 400);
    bd::counter(cr, 395, pal::lilac, pal::pink);
    return c;
}

// Laid over any chosen background: a garland across the top and a few
// twinkles, transparent where the drink stands.
Canvas partyOverlay() {
    Canvas c(bd::kW, bd::kH);
    cairo_t* cr = c.cr();
    // The two garlands mirror each other around x = 160 and overlap between 150 and 170, where
    // both hang lowest.
    bd::bunting(cr, -10, 8, 170, 30, 26, 5);
    bd::bunting(cr, 150, 30, 330, 8, 26, 5);
    for (auto [x, y] :
         {std::pair{24.0, 120.0}, std::pair{296.0, 150.0}, std::pair{40.0, 260.0}, std::pair{282.0, 300.0}})
        bd::sparkle(cr, x, y, 8, pal::white, 0.85);
    return c;
}

} // namespace

RESGEN_FAMILY("ui_backgrounds") {
    out.png("sy_kjbg.png", startMenu());
    out.jpg("ui_bgh.jpg", colaBar(), 88);
    out.png("ui_bg_bg.png", juiceKitchen());
    out.png("xzsl_bg_1.png", smoothieParlour());
    // This one has to stay a PNG, because JPEG has no alpha channel and the background below must
    // show through.
    out.png("ui_bg_3.png", partyOverlay());
}
