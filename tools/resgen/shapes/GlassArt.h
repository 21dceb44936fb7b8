#pragma once

#include <cairo.h>

namespace resgen::art {

// Draws glass `index` (1..12) onto a vessels::kGlassW × kGlassH canvas
// space. The inside stays see-through so the liquid below shows.
// `line` scales the outline width (small icons want thicker lines).
void drawGlass(cairo_t* cr, int index, double line = 1.0);

} // namespace resgen::art
