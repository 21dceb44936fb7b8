/*
 * Packs glyph coverage into one RGBA image that grows on demand. insert asks place for a spot on a
 * shelf, calls grow until one is found or the limit is reached, then writes the pixels. Growth and
 * writing both raise the generation, by which a texture can tell that its copy is stale.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>

namespace eng {
namespace {
constexpr int kPadding = 1; // keeps bilinear sampling from bleeding between glyphs
}

GlyphAtlas::GlyphAtlas(int initialSide, int maxSide)
    : width_(std::max(initialSide, 16)), height_(std::max(initialSide, 16)), maxSide_(std::max(maxSide, 16)) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

std::optional<AtlasSlot> GlyphAtlas::place(int w, int h) {
    const int pw = w + kPadding, ph = h + kPadding;
    for (Shelf& s : shelves_) {
        // The last test keeps low glyphs off tall shelves. A shelf 20 high may waste 12 rows, so a
        // padded height of 8 is accepted and 7 is not.
        if (ph <= s.height && s.usedWidth + pw <= width_ && s.height - ph <= s.height / 2 + 2) {
            AtlasSlot slot{s.usedWidth, s.y, w, h};
            s.usedWidth += pw;
            return slot;
        }
    }
    const int nextY = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (pw > width_ || nextY + ph > height_) return std::nullopt;
    shelves_.push_back({nextY, ph, pw});
    return AtlasSlot{0, nextY, w, h};
}

// Doubles one side at a time: 256×256 becomes 256×512, then 512×512. Rows are copied one by one
// because a wider image has a longer stride.
bool GlyphAtlas::grow() {
    if (width_ >= maxSide_ && height_ >= maxSide_) return false;
    // Alternate: taller first (slots keep their rows), then wider.
    const int newW = height_ > width_ ? std::min(width_ * 2, maxSide_) : width_;
    const int newH = height_ > width_ ? height_ : std::min(height_ * 2, maxSide_);
    std::vector<std::uint8_t> bigger(static_cast<std::size_t>(newW) * newH * 4, 0);
    for (int row = 0; row < height_; ++row)
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ * 4, width_ * 4,
                    bigger.begin() + static_cast<std::ptrdiff_t>(row) * newW * 4);
    pixels_.swap(bigger);
    width_ = newW;
    height_ = newH;
    ++generation_;
    return true;
}

std::optional<AtlasSlot> GlyphAtlas::insert(int width, int height, const std::uint8_t* coverage) {
    // Glyphs that could never fit are refused first, before they make the atlas grow for nothing.
    if (width <= 0 || height <= 0 || !coverage || width + kPadding > maxSide_ || height + kPadding > maxSide_)
        return std::nullopt;
    std::optional<AtlasSlot> slot = place(width, height);
    while (!slot && grow()) slot = place(width, height);
    if (!slot) return std::nullopt;
    for (int row = 0; row < height; ++row) {
        std::uint8_t* dst = pixels_.data() + (static_cast<std::size_t>(slot->y + row) * width_ + slot->x) * 4;
        const std::uint8_t* src = coverage + static_cast<std::size_t>(row) * width;
        for (int col = 0; col < width; ++col, dst += 4) dst[0] = dst[1] = dst[2] = dst[3] = src[col];
    }
    ++generation_;
    return slot;
}

} // namespace eng
