// Textures of the particle files pop.plist and eat.plist. They are drawn
// white and softly shaded so the particle colours tint them.
#include "core/Registry.h"
#include "families/making_common.h"

namespace {

using namespace resgen::mk;

// A chubby five-pointed star: confetti for the celebration burst.
void confetti(cairo_t* cr) {
    star(cr, 16, 16.8, 14.5, 7.2);
    cairo_pattern_t* g = cairo_pattern_create_radial(12, 12, 1, 16, 16, 16);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.82, 0.82, 0.82, 1);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    cairo_stroke(cr); // the stroke in the same fill rounds the points
    cairo_pattern_destroy(g);
}

// An irregular lump: a crumb of whatever was bitten.
void crumb(cairo_t* cr) {
    cairo_move_to(cr, 4, 9);
    cairo_curve_to(cr, 3, 4, 8, 2, 11, 3);
    cairo_curve_to(cr, 14, 3.5, 15, 7, 14, 10);
    cairo_curve_to(cr, 13, 14, 8, 15, 6, 13.5);
    cairo_curve_to(cr, 4.5, 12.5, 4.2, 11, 4, 9);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(7, 6, 0.5, 9, 9, 7);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.7, 0.7, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

RESGEN_FAMILY("particles") {
    resgen::Canvas star(32, 32);
    confetti(star.cr());
    out.png("particle_confetti.png", star);

    resgen::Canvas bit(18, 18);
    crumb(bit.cr());
    out.png("particle_crumb.png", bit);
}
