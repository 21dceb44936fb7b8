#pragma once

#include "core/Style.h"

#include <cairo.h>

// Pieces of the full-screen scene backgrounds (320 × 480 points).
namespace resgen::backdrop {

inline constexpr double kW = 320;
inline constexpr double kH = 480;

void wall(cairo_t* cr, Rgb top, Rgb bottom);
void stripes(cairo_t* cr, Rgb color, double alpha, double width, double y1 = kH);
void polka(cairo_t* cr, Rgb color, double alpha, double spacing, double radius, double y1 = kH);
// A counter whose top surface runs from `y` nearly to the bottom edge.
void counter(cairo_t* cr, double y, Rgb top, Rgb front);
void window(cairo_t* cr, double x, double y, double w, double h);
void cloud(cairo_t* cr, double cx, double cy, double s, double alpha = 1.0);
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha = 0.9);
// A garland of little flags hanging between two points.
void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags);
// Soft rays from a point, for the start menu.
void rays(cairo_t* cr, double cx, double cy, Rgb color, double alpha, int count);

} // namespace resgen::backdrop
