#pragma once

#include "engine/base/Geometry.h"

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

} // namespace eng
