// The sixteen smoothie cups: the big clear cup and its grid icon, which
// shows the cup filled with a smoothie under a swirl of cream.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/CupArt.h"
#include "shapes/Vessels.h"

#include <string>

namespace {

using namespace resgen;

const Rgb kSmoothies[] = {pal::pink, pal::berry, pal::orange, pal::choc};

Canvas picked(int n) {
    Canvas c(vessels::kCupW, vessels::kCupH);
    art::drawCup(c.cr(), n);
    return c;
}

Canvas icon(int n) {
    const double size = 72;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // From the cherry's top (its outline included) to the foot.
    const double spanTop = vessels::cupInteriorTop() - 40, spanBottom = art::kCupFootY + 2;
    const double k = (size - 4) / (spanBottom - spanTop);
    cairo_translate(cr, (size - vessels::kCupW * k) / 2, 2 - spanTop * k);
    cairo_scale(cr, k, k);
    const double top = vessels::cupInteriorTop();
    const Rgb drink = kSmoothies[(n - 1) % 4];
    cairo_save(cr);
    vessels::cupInterior(cr);
    style::setColor(cr, drink);
    cairo_fill(cr);
    cairo_restore(cr);
    // Cream swirl above the rim.
    for (int i = 0; i < 3; ++i) {
        const double w = 50 - i * 14, y = top - 2 - i * 9;
        style::ellipse(cr, vessels::kCupW / 2, y, w, 8);
        style::paint(cr, pal::cream, {2.6, 0.1, 0.5});
    }
    style::circle(cr, vessels::kCupW / 2 + 2, top - 30, 7);
    style::paint(cr, pal::cherry, {2.6, 0.15, 0.6});
    art::drawCup(cr, n, 2.4);
    return c;
}

} // namespace

RESGEN_FAMILY("cups") {
    for (int n = 1; n <= vessels::kCupCount; ++n) {
        out.png("bz_bz_bl_" + std::to_string(n) + ".png", picked(n));
        out.png("bz_xz_bl_" + std::to_string(n) + ".png", icon(n));
    }
}
