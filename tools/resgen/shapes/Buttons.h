#pragma once

#include "core/Style.h"

#include <cairo.h>

namespace resgen::shapes {

// A round candy button: coloured disc with a cream rim. The pressed twin is
// the same size, a little darker and sunk by one point so a tap reads.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, bool pressed);
// A pill-shaped button filling the box.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base, bool pressed);

// Icons drawn in cream with an outline, centred on (cx, cy), `s` = icon size.
void iconArrow(cairo_t* cr, double cx, double cy, double s, bool pointsRight);
void iconNote(cairo_t* cr, double cx, double cy, double s);
void iconCross(cairo_t* cr, double cx, double cy, double s, Rgb color);

} // namespace resgen::shapes
