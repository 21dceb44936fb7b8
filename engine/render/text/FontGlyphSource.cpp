/*
 * Supplies the layout with glyphs, line metrics and kerning of a font set at one fixed pixel size.
 * Each character is looked up in the primary face, then in the fallback, and the chosen face and
 * index go to the atlas. Values read straight from a face are scaled back to design points here.
 */
#include "engine/render/text/FontGlyphSource.h"

#include "engine/base/ContentScale.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kPointsPerPixel = 1.0f / static_cast<float>(kContentScale);
constexpr int kMaxPixelSize = 512;
} // namespace

FontGlyphSource::FontGlyphSource(FontSet fonts, float pointSize, FontAtlas& atlas)
    : fonts_(std::move(fonts)), atlas_(atlas) {
    // Clamping in float keeps the cast to int in range. A non-finite or negative size ends as 1
    // pixel.
    const float px = std::isfinite(pointSize) ? std::round(pointSize * kContentScale) : 0.0f;
    pixelSize_ = px < 1 ? 1 : px > kMaxPixelSize ? kMaxPixelSize : static_cast<int>(px);
}

GlyphMetrics FontGlyphSource::glyph(char32_t codePoint) {
    if (!fonts_.primary) return {};
    if (codePoint == U'\t') codePoint = U' ';
    if (codePoint < 0x20 || codePoint == 0x7F) return {}; // control characters take no room
    const std::shared_ptr<FontFace>* face = &fonts_.primary;
    unsigned index = fonts_.primary->glyphIndex(codePoint);
    if (index == 0 && fonts_.fallback) {
        if (const unsigned other = fonts_.fallback->glyphIndex(codePoint)) {
            face = &fonts_.fallback;
            index = other;
        }
    }
    return atlas_.glyph(*face, index, pixelSize_); // index 0 draws the font's missing-glyph box
}

// The primary face alone sets the line height, so a fallback glyph does not shift the lines.
LineMetrics FontGlyphSource::lineMetrics() {
    if (!fonts_.primary) return {};
    LineMetrics m = fonts_.primary->lineMetrics(pixelSize_);
    m.ascender *= kPointsPerPixel;
    m.descender *= kPointsPerPixel;
    m.lineHeight *= kPointsPerPixel;
    return m;
}

float FontGlyphSource::kerning(const GlyphMetrics& left, const GlyphMetrics& right) {
    // Glyph indices mean something only within their own face, so a pair across two faces gets no
    // kerning.
    if (!left.font || left.font != right.font) return 0;
    return left.font->kerning(left.index, right.index, pixelSize_) * kPointsPerPixel;
}

} // namespace eng
