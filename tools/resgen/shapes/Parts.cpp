/*
 * Merges pieces into one translucent object in two passes on a separate layer: first all outlines,
 * then all colours over them, so borders between touching pieces vanish.
 */
#include "shapes/Parts.h"

namespace resgen::shapes {

void drawParts(cairo_t* cr, const std::vector<Part>& parts, double line, const std::function<void(cairo_t*)>& hollow,
               Rgb hollowColor, double hollowAlpha) {
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    style::setColor(cr, pal::outline);
    for (const Part& p : parts) {
        cairo_new_path(cr);
        p.path(cr);
        // Half of the extra shows on each side: a piece 10 wide with `line` 2 is stroked 14 wide.
        cairo_set_line_width(cr, p.width + 2 * line);
        if (p.width > 0) {
            cairo_stroke(cr);
        } else {
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
    }
    // Replaces the dark outline beneath instead of blending with it; the layer keeps this from
    // erasing the canvas.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Part& p : parts) {
        cairo_new_path(cr);
        p.path(cr);
        style::setColor(cr, p.color, p.alpha);
        if (p.width > 0) {
            cairo_set_line_width(cr, p.width);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
    if (hollow) {
        cairo_new_path(cr);
        hollow(cr);
        style::setColor(cr, hollowColor, hollowAlpha);
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace resgen::shapes
