#pragma once

#include "core/Canvas.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace resgen {

// One named picture going into a frame list. Frames are trimmed to their
// visible pixels unless `trim` is off: nine-slice frames are sliced as
// stored, so they keep their whole canvas.
struct AtlasFrame {
    AtlasFrame(std::string frameName, const Canvas& picture, bool trimmed = true)
        : name(std::move(frameName)), canvas(&picture), trim(trimmed) {}
    std::string name;
    const Canvas* canvas;
    bool trim;
};

struct PackedAtlas {
    cairo_surface_t* texture = nullptr; // owned by the caller
    std::string plist;
};

// Trims the frames that allow it to their visible pixels, packs them in shelves (no rotation)
// and writes the frame list for `textureFileName`.
PackedAtlas packAtlas(const std::vector<AtlasFrame>& frames, const std::string& textureFileName);

} // namespace resgen
