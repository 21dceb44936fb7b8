#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace eng {

// One corner of a quad: design-point position, premultiplied colour,
// texture coordinates (v = 0 is the texture's first row).
struct Vertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

// Corners in the order the index buffer expects.
struct Quad {
    Vertex bl, br, tl, tr;
};

// The smallest box holding the corners added to it; empty (x0 > x1) until
// one is. A corner that is not a number could be drawn anywhere: the box
// then covers everything.
struct QuadBox {
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0;
    float x1 = -std::numeric_limits<float>::infinity(), y1 = x1;

    // The corners of `count` quads, or `count` corners.
    static QuadBox of(const Quad* quads, std::size_t count) {
        QuadBox b;
        for (std::size_t i = 0; i < count; ++i) b.add(quads[i]);
        return b;
    }
    static QuadBox of(const Vertex* corners, std::size_t count) {
        QuadBox b;
        for (std::size_t i = 0; i < count; ++i) b.add(corners[i]);
        return b;
    }
    void add(const Quad& q) {
        for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) add(*v);
    }
    void add(const Vertex& v) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            x0 = y0 = -std::numeric_limits<float>::infinity();
            x1 = y1 = std::numeric_limits<float>::infinity();
            return;
        }
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    bool empty() const { return x0 > x1 || y0 > y1; }
    // Edges touching count as overlap.
    bool overlaps(const QuadBox& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

} // namespace eng
