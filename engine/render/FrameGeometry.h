#pragma once

#include "engine/base/Geometry.h"

namespace eng {

struct PlistValue;

// One frame of a frame list, in the atlas's pixels.
struct FrameGeometry {
    Rect rect;
    Vec2 offset;
    Size source;
    bool rotated = false;
};

// Reads one entry of a frame list's "frames" dictionary (format 2 keys,
// with the format 3 names as a fallback). False for an entry that is not a
// dictionary, or whose rectangle, offset or source size is missing,
// malformed, empty, negative or absurdly large.
bool readFrameGeometry(const PlistValue& entry, FrameGeometry& g);

// Whether the stored region (rotated: height by width) lies inside an atlas
// of that many pixels.
bool frameFitsIn(const FrameGeometry& g, int atlasWide, int atlasHigh);

} // namespace eng
