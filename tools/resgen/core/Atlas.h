#pragma once

#include "core/Canvas.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace resgen {

// One named picture going into a frame list.
struct AtlasFrame {
    AtlasFrame(std::string frameName, const Canvas& picture) : name(std::move(frameName)), canvas(&picture) {}
    std::string name;
    const Canvas* canvas;
};

struct PackedAtlas {
    cairo_surface_t* texture = nullptr;  // owned by the caller
    std::string plist;
};

// Trims each frame to its visible pixels, packs them in shelves (no rotation)
// and writes the frame list for `textureFileName`.
PackedAtlas packAtlas(const std::vector<AtlasFrame>& frames, const std::string& textureFileName);

}  // namespace resgen
