#pragma once
// The four backgrounds a player can pick while decorating, painted on the
// 320 × 480 design box (y down). The lower fifth stays calm, because the
// scenes lay counters and strips over it.

#include <cairo.h>

namespace resgen::deco {

constexpr int kBackgrounds = 4;

// n = 1 candy land, 2 sunny meadow, 3 beach, 4 starry night.
void paintBackground(cairo_t* cr, int n);

} // namespace resgen::deco
