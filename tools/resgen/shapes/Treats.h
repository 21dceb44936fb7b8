#pragma once

#include <cairo.h>

// Little drink illustrations for the start menu buttons and the splash,
// each centred on (cx, cy) and about `s` points tall.
namespace resgen::treats {

void iceCreamCone(cairo_t* cr, double cx, double cy, double s);
void juiceGlass(cairo_t* cr, double cx, double cy, double s);
void smoothieCup(cairo_t* cr, double cx, double cy, double s);
void icePop(cairo_t* cr, double cx, double cy, double s);
void coffeeCup(cairo_t* cr, double cx, double cy, double s);
void colaGlass(cairo_t* cr, double cx, double cy, double s);

} // namespace resgen::treats
