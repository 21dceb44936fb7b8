#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace eng {

// One of the nine pieces: the part of the picture it shows (points, origin
// top-left of the picture, as cap insets are given) and where it goes in the
// sprite (points, origin bottom-left).
struct NineSlicePiece {
    Rect source;
    Rect destination;
};

// Cap insets of a zero rect stand for the centre third of the picture.
Rect effectiveCapInsets(Size original, Rect capInsets);

// Pieces in rows from the top: top-left, top, top-right, left, centre, right,
// bottom-left, bottom, bottom-right. Corners keep their size; edges stretch
// along one axis and the centre along both. A preferred size smaller than
// the two corners together shrinks the corners in proportion instead.
std::array<NineSlicePiece, 9> nineSliceLayout(Size original, Rect capInsets, Size preferred);

} // namespace eng
