#pragma once

#include "core/Style.h"

#include <cairo.h>

// Button icons, each centred on (cx, cy) and about `s` points across, in
// cream with the house outline unless a colour is given.
namespace resgen::icons {

void house(cairo_t* cr, double cx, double cy, double s);
void photo(cairo_t* cr, double cx, double cy, double s);
void envelope(cairo_t* cr, double cx, double cy, double s);
void share(cairo_t* cr, double cx, double cy, double s);
void pencil(cairo_t* cr, double cx, double cy, double s, double angleDeg = -45);
void cookieBitten(cairo_t* cr, double cx, double cy, double s);
void cupWithStraw(cairo_t* cr, double cx, double cy, double s);
void glassIcon(cairo_t* cr, double cx, double cy, double s);
void strawIcon(cairo_t* cr, double cx, double cy, double s);
void cupIcon(cairo_t* cr, double cx, double cy, double s);

} // namespace resgen::icons
