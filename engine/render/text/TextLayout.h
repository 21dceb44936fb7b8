#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphAtlas.h"

#include <string_view>
#include <vector>

namespace eng {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// A glyph as layout needs it, in design points relative to the pen on the
// baseline. bounds is empty for blank glyphs (spaces).
struct GlyphMetrics {
    float advance = 0;
    Rect bounds;
    AtlasSlot slot;
    FontFace* font = nullptr; // kerning applies between glyphs of one font
    unsigned index = 0;
};

// Supplies glyphs to the layout: the real one rasterises into the atlas,
// tests use fixed metrics.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual GlyphMetrics glyph(char32_t codePoint) = 0;
    virtual LineMetrics lineMetrics() = 0;
    virtual float kerning(const GlyphMetrics& left, const GlyphMetrics& right) { return 0; }
};

// Width or height 0 means "fit the text" along that axis; a width wraps the text.
struct TextBox {
    Size dimensions;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
};

struct PlacedGlyph {
    Rect quad; // design points, origin at the label's bottom-left
    AtlasSlot slot;
    char32_t codePoint = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs; // drawable glyphs only
    std::vector<float> lineWidths;
    Size size; // the label's content size
};

TextLayout layoutText(std::u32string_view text, GlyphSource& source, const TextBox& box);

} // namespace eng
