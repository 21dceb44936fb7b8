// The twelve drink glasses: the big picture drawn over the liquid, and the
// grid icon, which shows the same glass with a drink in it.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/GlassArt.h"
#include "shapes/Vessels.h"

#include <string>

namespace {

using namespace resgen;

// Indexed by glass number minus one in icon(), with no range check, so the list needs an entry for
// each glass up to kGlassCount.
const Rgb kIconDrinks[] = {pal::cherry, pal::orange, pal::lime, pal::grape,     pal::pink, pal::lemon,
                           pal::sky,    pal::berry,  pal::mint, pal::tangerine, pal::cola, pal::teal};

Canvas picked(int n) {
    Canvas c(vessels::kGlassW, vessels::kGlassH);
    art::drawGlass(c.cr(), n);
    return c;
}

Canvas icon(int n) {
    const double size = 72;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // Fits the glass height into 68 of the 72 units, leaving 2 above and below, and centres the
    // scaled width. The shift comes before the scale, so it is measured in icon units.
    const double k = (size - 4) / vessels::kGlassH;
    cairo_translate(cr, (size - vessels::kGlassW * k) / 2, 2);
    cairo_scale(cr, k, k);
    const int group = vessels::glassGroup(n);
    const double top = vessels::glassInteriorTop(group), bottom = vessels::glassInteriorBottom(group);
    cairo_save(cr);
    vessels::glassInterior(cr, group);
    cairo_clip(cr);
    const Rgb drink = kIconDrinks[n - 1];
    // The drink starts 30% of the way down the interior: between 20 and 120 that would be 50. The
    // rectangle reaches well below the glass on purpose, as the clip cuts it to the interior.
    cairo_rectangle(cr, 0, top + (bottom - top) * 0.3, vessels::kGlassW, vessels::kGlassH);
    style::setColor(cr, drink);
    cairo_fill(cr);
    style::ellipse(cr, vessels::kGlassW / 2, top + (bottom - top) * 0.3, 60, 5);
    style::setColor(cr, style::shade(drink, 0.3));
    cairo_fill(cr);
    // Lifts the clip but keeps the scale, which was set before the save. The glass can then be
    // drawn whole, over the drink.
    cairo_restore(cr);
    art::drawGlass(cr, n, 2.4);
    return c;
}

} // namespace

RESGEN_FAMILY("glasses") {
    for (int n = 1; n <= vessels::kGlassCount; ++n) {
        out.png("zl_bz_bz_" + std::to_string(n) + ".png", picked(n));
        out.png("sl_bz_bz_" + std::to_string(n) + ".png", icon(n));
    }
}
