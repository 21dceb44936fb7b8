#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

// Where a glyph sits in the atlas, in pixels, top-left origin.
struct AtlasSlot {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const AtlasSlot& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// CPU side of the glyph texture: shelf-packed coverage stored as
// premultiplied white RGBA, so a tinted quad gives the text colour. It grows
// (keeping every slot where it is) up to maxSide; beyond that insert fails.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int initialSide = 256, int maxSide = 2048);

    std::optional<AtlasSlot> insert(int width, int height, const std::uint8_t* coverage);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; } // RGBA rows, top first
    // Changes whenever pixels or size change, so the texture knows to reload.
    unsigned generation() const { return generation_; }

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    bool grow();
    std::optional<AtlasSlot> place(int w, int h);

    int width_, height_, maxSide_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    unsigned generation_ = 1;
};

} // namespace eng
