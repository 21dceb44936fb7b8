// The browser page's home-screen icons: the start menu's cola glass on the
// splash's lemon sun. "any" icons are a rounded tile with a clear corner;
// the maskable one fills its square and keeps the glass inside the central
// circle (40% of the side from the centre) that every mask shape leaves.
// Written under web/, which the page's build copies beside index.html.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/Backdrop.h"
#include "shapes/Treats.h"

#include <string>

namespace {

using namespace resgen;
using namespace resgen::style;

// Drawn in a 100 x 100 box whatever the pixels; `safe` shrinks the art
// towards the centre so a mask cannot cut it.
Canvas icon(int pixels, bool maskable) {
    const double side = pixels / scale();
    Canvas c(side, side);
    cairo_t* cr = c.cr();
    cairo_scale(cr, side / 100, side / 100);
    if (maskable) {
        cairo_rectangle(cr, 0, 0, 100, 100);
        setColor(cr, pal::pink);
        cairo_fill(cr);
    } else {
        roundedRect(cr, 2, 3, 96, 96, 22);
        setColor(cr, shade(pal::pink, -0.4));
        cairo_fill(cr);
        roundedRect(cr, 2, 2, 96, 95, 22);
        setColor(cr, pal::pink);
        cairo_fill(cr);
    }
    const double k = maskable ? 0.78 : 1.0;
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -50, -50);
    circle(cr, 50, 50, 40);
    paint(cr, pal::lemon, {1.6, 0.15, 0.3});
    cairo_save(cr);
    circle(cr, 50, 50, 40);
    cairo_clip(cr);
    backdrop::rays(cr, 50, 50, pal::white, 0.35, 14);
    cairo_restore(cr);
    treats::colaGlass(cr, 50, 50, 62);
    backdrop::sparkle(cr, 20, 22, 5, pal::white);
    backdrop::sparkle(cr, 80, 78, 4, pal::white);
    return c;
}

} // namespace

RESGEN_FAMILY("web_icons") {
    for (int px : {192, 512}) out.png("web/icon-" + std::to_string(px) + ".png", icon(px, false));
    out.png("web/icon-maskable-512.png", icon(512, true));
}
