#pragma once

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/TextLayout.h"

namespace eng {

// Glyphs of a font set at one size, for layoutText.
class FontGlyphSource : public GlyphSource {
public:
    FontGlyphSource(FontSet fonts, float pointSize, FontAtlas& atlas);

    GlyphMetrics glyph(char32_t codePoint) override;
    LineMetrics lineMetrics() override;
    float kerning(const GlyphMetrics& left, const GlyphMetrics& right) override;

    int pixelSize() const { return pixelSize_; }

private:
    FontSet fonts_;
    int pixelSize_;
    FontAtlas& atlas_;
};

} // namespace eng
