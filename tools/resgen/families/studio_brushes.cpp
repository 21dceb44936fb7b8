// Studio brush dabs. They are white so the pen colour tints them, and soft
// edged so overlapping dabs make a smooth line.
#include "core/Registry.h"
#include "core/Style.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace resgen;

// Fixed pseudo-random sequence so the chalk grain is the same every run.
struct Grain {
    uint32_t state = 0x2468ace1u;
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
};

Canvas softDot(double size, double hardness, double alpha) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double r = size / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, hardness, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    return c;
}

// A grainy, slightly ragged chalk dab (well over the 5-point minimum width).
Canvas chalk() {
    const double size = 14;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    Grain g;
    for (int i = 0; i < 140; ++i) {
        const double a = g.next() * 6.2831853, d = std::sqrt(g.next()) * 6.2;
        style::circle(cr, size / 2 + d * std::cos(a), size / 2 + d * std::sin(a), 0.5 + g.next() * 0.9);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45 + g.next() * 0.5);
        cairo_fill(cr);
    }
    return c;
}

} // namespace

RESGEN_FAMILY("studio_brushes") {
    out.png("DrawResources/brush/pen_brush_1.png", softDot(12, 0.6, 1.0));
    out.png("DrawResources/brush/pen_brush_2.png", chalk());
    out.png("DrawResources/brush/pen_brush_3.png", softDot(36, 0.15, 1.0));
    out.png("DrawResources/brush/pen_brush_4.png", softDot(16, 0.75, 1.0));
}
