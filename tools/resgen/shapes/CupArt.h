#pragma once

#include <cairo.h>

namespace resgen::art {

// Draws smoothie cup `index` (1..16) onto a vessels::kCupW × kCupH canvas
// space: a clear cup over the shared interior, its own foot, handles and
// pattern. `line` scales the outline width.
void drawCup(cairo_t* cr, int index, double line = 1.0);

// Lowest y the cups reach; icons crop below it.
inline constexpr double kCupFootY = 150;

} // namespace resgen::art
