/*
 * Affine arithmetic in which every operation returns a new value and leaves its operands
 * unchanged.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace eng {

Rect Affine::applyToRect(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme one.
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                 apply({r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Affine Affine::concat(const Affine& o) const {
    // This translation also passes through o: a move by 5, then a scale by 2, gives tx = 10.
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

Affine Affine::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; identity avoids dividing by zero.
    if (det == 0) return identity();
    float inv = 1.0f / det;
    return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
}

Affine Affine::translated(float x, float y) const {
    Affine t = *this;
    // The offset goes through the linear part, so under a scale of 2 a shift of 3 adds 6.
    t.tx += a * x + c * y;
    t.ty += b * x + d * y;
    return t;
}

} // namespace eng
