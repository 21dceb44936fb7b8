#pragma once

#include "core/Style.h"

#include <cairo.h>

#include <functional>
#include <vector>

namespace resgen::shapes {

// One piece of a see-through object (wall, stem, foot, handle). A piece is
// either a filled path or a path stroked `width` wide.
struct Part {
    std::function<void(cairo_t*)> path;
    Rgb color;
    double alpha = 0.5;
    double width = 0; // 0: fill the path; otherwise stroke it this wide
};

// Draws the pieces as one object: a single merged outline `line` wide around
// all of them, and inside it each piece's colour replacing (not stacking on)
// what lies below, so overlapping glass does not get darker.
// `hollow`, when set, is cleared to `hollowAlpha` of `hollowColor` last (the
// inside of a glass, where the liquid shows).
void drawParts(cairo_t* cr, const std::vector<Part>& parts, double line,
               const std::function<void(cairo_t*)>& hollow = {}, Rgb hollowColor = pal::glass,
               double hollowAlpha = 0.1);

} // namespace resgen::shapes
