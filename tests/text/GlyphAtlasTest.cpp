/*
 * Checks the atlas that packs glyph bitmaps into one four-channel image. Slots handed out earlier
 * must stay valid while it grows, and bitmaps that cannot fit must be refused.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// The comparisons are strict, so slots that only share an edge do not overlap: x from 0 to 5 and
// from 5 to 10 are apart.
bool overlaps(const AtlasSlot& a, const AtlasSlot& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Four bytes per pixel, alpha last: pixel (2, 1) of an atlas 32 wide is at (32 + 2) * 4 + 3 = 139.
std::uint8_t pixelAlpha(const GlyphAtlas& atlas, int x, int y) {
    return atlas.pixels()[(static_cast<std::size_t>(y) * atlas.width() + x) * 4 + 3];
}

TEST(GlyphAtlas, GrowsWithoutMovingOrLosingGlyphs) {
    GlyphAtlas atlas(32, 256);
    std::vector<AtlasSlot> slots;
    for (int i = 0; i < 60; ++i) {
        const int w = 5 + i % 9, h = 7 + i % 5;
        // Each bitmap is filled with its own value from 1 to 60, so a pixel tells which glyph it
        // belongs to. The checks wait until all are inserted and so see the pixels after growth.
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h, static_cast<std::uint8_t>(i + 1));
        auto slot = atlas.insert(w, h, coverage.data());
        ASSERT_TRUE(slot) << i;
        slots.push_back(*slot);
    }
    EXPECT_GT(atlas.width() * atlas.height(), 32 * 32);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const AtlasSlot& s = slots[i];
        EXPECT_LE(s.x + s.width, atlas.width());
        EXPECT_LE(s.y + s.height, atlas.height());
        // Premultiplied white: every channel carries the coverage.
        EXPECT_EQ(pixelAlpha(atlas, s.x, s.y), i + 1);
        EXPECT_EQ(pixelAlpha(atlas, s.x + s.width - 1, s.y + s.height - 1), i + 1);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlaps(s, slots[j])) << i << " vs " << j;
    }
}

TEST(GlyphAtlas, RefusesWhatCannotFit) {
    GlyphAtlas atlas(16, 32);
    std::vector<std::uint8_t> big(40 * 40, 255), small(10 * 10, 255);
    EXPECT_FALSE(atlas.insert(40, 40, big.data()));
    EXPECT_FALSE(atlas.insert(0, 5, small.data()));
    EXPECT_FALSE(atlas.insert(5, 5, nullptr));
    int placed = 0;
    while (atlas.insert(10, 10, small.data())) ++placed;
    // Three cells would leave just 2 of the 32 pixels for padding, so a row holds two.
    EXPECT_EQ(placed, 4); // 2 × 2 cells of 10 pixels plus padding in 32 × 32
    EXPECT_EQ(atlas.width(), 32);
    EXPECT_EQ(atlas.height(), 32);
}

} // namespace
} // namespace eng
