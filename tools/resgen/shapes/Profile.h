#pragma once

#include <cairo.h>

#include <functional>

namespace resgen::shapes {

// Half-width of a turned (mirror-symmetric) object as a function of y.
using HalfWidth = std::function<double(double y)>;

// Adds the closed outline of a mirror-symmetric solid centred on x = cx,
// spanning [top, bottom] (y down), with its bottom corners rounded by `corner`.
// The top edge is straight. Sampled finely so masks match it to the pixel.
void profilePath(cairo_t* cr, double cx, double top, double bottom, const HalfWidth& hw, double corner = 0);

// Half-width after rounding the bottom corners, as profilePath draws it.
double roundedHalfWidth(const HalfWidth& hw, double y, double bottom, double corner);

// Smooth interpolation through knots (y ascending): cosine easing between
// knots, so each knot is a local flat spot (bulges and waists read as soft).
double easeKnots(const double (*knots)[2], int count, double y);

} // namespace resgen::shapes
