#pragma once
// The white die-cut border round a sticker picture.

#include <cairo.h>

namespace resgen::deco::sticker {

// Paints, under the picture (a pattern made by cairo_pop_group with the
// current transform), a soft shadow, a dark edge `edgeUnits` wide and white
// paper reaching `borderUnits` out from the picture's outline, then the
// picture itself.
void paintCut(cairo_t* cr, cairo_pattern_t* picture, double borderUnits, double edgeUnits);

} // namespace resgen::deco::sticker
