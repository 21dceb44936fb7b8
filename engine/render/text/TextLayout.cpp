/*
 * Breaks text into lines and places each glyph as a quad in a space with y pointing up. Characters
 * become items with metrics, paragraph by paragraph, and LineBreaker wraps each paragraph into
 * index ranges over the shared item list. All lines are then measured, since the size and the
 * alignment depend on the widest line and the line count. Only after that are the quads placed.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/base/ContentScale.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Glyph bitmaps are whole pixels: lines start on a pixel so they stay sharp.
float snapToPixel(float points) { return std::round(points * kContentScale) / kContentScale; }

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Japanese and Chinese text has no spaces: a line may break next to any of these.
bool isIdeographic(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct Item {
    char32_t cp;
    GlyphMetrics m;
};

// Blanks stay at the end of the line they follow: in "a b" a break is allowed before b but not
// before the space. The ideographic space counts as a blank here, although it is also in the
// ideographic ranges.
bool breakBefore(const std::vector<Item>& items, std::size_t i) {
    if (i == 0) return false;
    const char32_t prev = items[i - 1].cp, cur = items[i].cp;
    return isSpace(prev) || (!isSpace(cur) && (isIdeographic(prev) || isIdeographic(cur)));
}

struct Line {
    std::size_t begin, end; // items [begin, end)
};

class LineBreaker {
public:
    LineBreaker(const std::vector<Item>& items, GlyphSource& source) : items_(items), source_(source) {}

    // Pen x of every item of [begin, end) from the line start, and the width
    // up to the last non-blank item.
    float measure(std::size_t begin, std::size_t end, std::vector<float>* penX = nullptr) const {
        float pen = 0, width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (i > begin) pen += source_.kerning(items_[i - 1].m, items_[i].m);
            if (penX) penX->push_back(pen);
            pen += items_[i].m.advance;
            if (!isSpace(items_[i].cp)) width = pen;
        }
        return width;
    }

    std::vector<Line> wrap(std::size_t begin, std::size_t end, float maxWidth) const {
        std::vector<Line> lines;
        std::size_t start = begin;
        for (std::size_t i = begin; i < end; ++i) {
            // Blanks may hang past the edge, and the first item of a line is accepted at any
            // width, so each line takes at least one item even in a very narrow box.
            if (maxWidth <= 0 || isSpace(items_[i].cp) || i == start) continue;
            // The small tolerance keeps float rounding from wrapping text that exactly fills the
            // box.
            if (measure(start, i + 1) <= maxWidth + 0.01f) continue;
            // Walks back to the nearest allowed break. With advances of 10 and a width of 35, "ab
            // cd" overflows at c, and the cut falls there, after the space.
            std::size_t cut = i;
            while (cut > start && !breakBefore(items_, cut)) --cut;
            if (cut == start) cut = i; // one word wider than the box: break inside it
            lines.push_back({start, cut});
            start = cut;
            while (start < end && isSpace(items_[start].cp)) ++start;
            i = start; // the loop's ++ moves past the new line's first item, which always fits
            if (start >= end) break;
        }
        // An empty paragraph still yields one empty line, so blank lines take up height.
        if (start < end || lines.empty()) lines.push_back({start, std::max(start, end)});
        return lines;
    }

private:
    const std::vector<Item>& items_;
    GlyphSource& source_;
};

} // namespace

TextLayout layoutText(std::u32string_view text, GlyphSource& source, const TextBox& box) {
    TextLayout out;
    const Size dims = box.dimensions;
    if (text.empty()) {
        out.size = Size(std::max(dims.width, 0.0f), std::max(dims.height, 0.0f));
        return out;
    }

    std::vector<Item> items;
    items.reserve(text.size());
    std::vector<Line> lines;
    LineBreaker breaker(items, source);
    std::size_t paragraphStart = 0;
    // Runs one step past the end to close the last paragraph. Text ending in a newline therefore
    // gets a final empty line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool endOfParagraph = i == text.size() || text[i] == U'\n';
        if (!endOfParagraph) {
            if (text[i] != U'\r') items.push_back({text[i], source.glyph(text[i])});
            continue;
        }
        const auto paragraph = breaker.wrap(paragraphStart, items.size(), dims.width);
        lines.insert(lines.end(), paragraph.begin(), paragraph.end());
        paragraphStart = items.size();
    }

    const LineMetrics metrics = source.lineMetrics();
    // The first line counts from ascender to descender, each further one adds a line height: 15,
    // -5 and 24 over three lines give 20 + 48 = 68.
    const float blockHeight =
        (metrics.ascender - metrics.descender) + static_cast<float>(lines.size() - 1) * metrics.lineHeight;
    std::vector<std::vector<float>> pens(lines.size());
    float widest = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        out.lineWidths.push_back(breaker.measure(lines[l].begin, lines[l].end, &pens[l]));
        widest = std::max(widest, out.lineWidths.back());
    }
    out.size = Size(dims.width > 0 ? dims.width : widest, dims.height > 0 ? dims.height : blockHeight);

    float top = out.size.height; // top of the text block
    // In a box 100 high, a block of 68 starts at 84 when centred, leaving 16 above and below. Text
    // taller than the box is not clipped.
    if (box.vAlign == TextVAlign::Center) top = (out.size.height + blockHeight) * 0.5f;
    else if (box.vAlign == TextVAlign::Bottom) top = blockHeight;

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float baseline = snapToPixel(top - metrics.ascender - static_cast<float>(l) * metrics.lineHeight);
        float x = 0;
        if (box.hAlign == TextHAlign::Center) x = (out.size.width - out.lineWidths[l]) * 0.5f;
        else if (box.hAlign == TextHAlign::Right) x = out.size.width - out.lineWidths[l];
        x = snapToPixel(x);
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            const GlyphMetrics& m = items[i].m;
            // A blank needs no quad; its advance is already in the pens of the items after it.
            if (m.bounds.size.width <= 0 || m.bounds.size.height <= 0) continue;
            const float penX = x + pens[l][i - lines[l].begin];
            out.glyphs.push_back({Rect(penX + m.bounds.origin.x, baseline + m.bounds.origin.y, m.bounds.size.width,
                                       m.bounds.size.height),
                                  m.slot, items[i].cp});
        }
    }
    return out;
}

} // namespace eng
