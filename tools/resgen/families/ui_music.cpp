// Start menu music switch: on shows a note, off the same note crossed out.
#include "core/Registry.h"
#include "shapes/Buttons.h"

namespace {

resgen::Canvas musicButton(bool on) {
    resgen::Canvas c(52, 52);
    cairo_t* cr = c.cr();
    const resgen::Rgb base = on ? resgen::pal::grape : resgen::style::mix(resgen::pal::grape, resgen::pal::steel, 0.6);
    resgen::shapes::roundButton(cr, 26, 25, 25, base, false);
    resgen::shapes::iconNote(cr, 26, 25, 26);
    if (!on) resgen::shapes::iconCross(cr, 26, 25, 24, resgen::pal::cherry);
    return c;
}

} // namespace

RESGEN_FAMILY("ui_music") {
    out.png("sd_sy1.png", musicButton(true));
    out.png("sd_sy2.png", musicButton(false));
}
