#pragma once

#include <cairo.h>

#include <string>

namespace resgen {

// Fixed encoder settings and no time chunks, so the same surface always gives
// the same bytes. Fully opaque pictures are written as RGB to save space.
void writePng(const std::string& path, cairo_surface_t* surface);

// Baseline JPEG, flattened onto white.
void writeJpg(const std::string& path, cairo_surface_t* surface, int quality);

} // namespace resgen
