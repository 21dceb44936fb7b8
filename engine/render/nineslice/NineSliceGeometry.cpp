/*
 * Cuts a picture into nine pieces and places them in a target size. nineSliceLayout clamps the
 * insets through effectiveCapInsets, fits each axis separately with fit, and pairs the resulting
 * source and destination edges row by row. Sizes that are negative or not finite count as 0
 * throughout.
 */
#include "engine/render/nineslice/NineSliceGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float sane(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }

// Three spans along one axis: fixed start, stretched middle, fixed end.
struct Spans {
    float start, middle, end;
};

// Caps of 10 and 30 in a target of 100 give 10, 60, 30; in a target of 20 they are halved to 5, 0,
// 15. The test on caps avoids dividing by zero.
Spans fit(float startCap, float endCap, float target) {
    const float caps = startCap + endCap;
    if (target >= caps) return {startCap, target - caps, endCap};
    const float k = caps > 0 ? target / caps : 0;
    return {startCap * k, 0, endCap * k};
}

} // namespace

Rect effectiveCapInsets(Size original, Rect capInsets) {
    const float w = sane(original.width), h = sane(original.height);
    if (capInsets.size.width == 0 && capInsets.size.height == 0 && capInsets.origin.x == 0 && capInsets.origin.y == 0)
        return Rect(w / 3, h / 3, w / 3, h / 3);
    // The origin is clamped first and the size to what remains: in a width of 30, an inset at 20
    // that is 15 wide becomes 10 wide.
    const float x = std::min(sane(capInsets.origin.x), w);
    const float y = std::min(sane(capInsets.origin.y), h);
    return Rect(x, y, std::min(sane(capInsets.size.width), w - x), std::min(sane(capInsets.size.height), h - y));
}

std::array<NineSlicePiece, 9> nineSliceLayout(Size original, Rect capInsets, Size preferred) {
    const float w = sane(original.width), h = sane(original.height);
    const Rect c = effectiveCapInsets(Size(w, h), capInsets);
    // Source spans (top-left origin).
    const float srcX[4] = {0, c.minX(), c.maxX(), w};
    const float srcY[4] = {0, c.minY(), c.maxY(), h};
    // Destination spans (bottom-left origin): rows from the top are laid out downwards.
    const Spans cols = fit(c.minX(), w - c.maxX(), sane(preferred.width));
    const Spans rows = fit(c.minY(), h - c.maxY(), sane(preferred.height));
    const float dstX[4] = {0, cols.start, cols.start + cols.middle, cols.start + cols.middle + cols.end};
    const float height = rows.start + rows.middle + rows.end;
    // Edges run from the top down: rows of 10, 80 and 10 give 100, 90, 10, 0. A piece's bottom
    // edge is therefore the entry after its top one.
    const float dstTop[4] = {height, height - rows.start, height - rows.start - rows.middle, 0};

    std::array<NineSlicePiece, 9> pieces{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            NineSlicePiece& p = pieces[static_cast<std::size_t>(row * 3 + col)];
            p.source = Rect(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
            p.destination = Rect(dstX[col], dstTop[row + 1], dstX[col + 1] - dstX[col], dstTop[row] - dstTop[row + 1]);
        }
    }
    return pieces;
}

} // namespace eng
