/*
 * Checks line breaking, alignment and UTF-8 decoding by arithmetic alone. A glyph source with
 * fixed metrics takes the place of real fonts, so each expected number can be worked out by hand.
 * The helper decodes a string and lays it out with that source, and the tests read glyph quads,
 * line widths and the total size. The origin is the lower left corner and y grows upwards.
 */
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/Utf8.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Every visible glyph is 10 wide in advance with an 8 × 12 box starting 1
// right of the pen and 2 below the baseline; spaces advance 5.
class FixedGlyphs : public GlyphSource {
public:
    GlyphMetrics glyph(char32_t c) override {
        GlyphMetrics m;
        // A space only moves the pen; its bounds and slot stay at their defaults.
        if (c == U' ') {
            m.advance = 5;
            return m;
        }
        m.advance = 10;
        m.bounds = Rect(1, -2, 8, 12);
        m.slot = AtlasSlot{static_cast<int>(c), 0, 8, 12};
        return m;
    }
    // Ascender 12, descender 4 below the baseline, 20 from one baseline to the next. One line is
    // thus 16 high, and n lines are 16 + 20 * (n - 1).
    LineMetrics lineMetrics() override { return {12, -4, 20}; }
};

TextLayout layout(const char* utf8, TextBox box = {}) {
    FixedGlyphs glyphs;
    // Kept in a variable because the string view passed on only borrows the code points.
    const auto cps = decodeUtf8(utf8);
    return layoutText(std::u32string_view(cps.data(), cps.size()), glyphs, box);
}

// Collects one line by the bottom edge of its quads, which lies 2 below the baseline: a line with
// baseline 24 is asked for as 22. Exact float comparison works because the metrics used are whole
// numbers.
std::u32string lineText(const TextLayout& l, float baselineQuadY) {
    std::u32string s;
    for (const auto& g : l.glyphs)
        if (g.quad.origin.y == baselineQuadY) s += g.codePoint;
    return s;
}

TEST(TextLayout, AlignsTheTextBlockInsideTheBox) {
    // "ab" is 20 wide; one line is 16 high (ascender 12, descender 4).
    struct Case {
        TextHAlign h;
        TextVAlign v;
        float x, y;
    };
    // Expected origins are pen plus 1 and baseline minus 2. Centred, the pen starts at (100 - 20)
    // / 2 = 40, so x is 41; right aligned it starts at 80, so x is 81.
    const Case cases[] = {
        {TextHAlign::Left, TextVAlign::Top, 1, 46},       // baseline 60 - 12
        {TextHAlign::Center, TextVAlign::Center, 41, 24}, // block 16 centred: top 38, baseline 26
        {TextHAlign::Right, TextVAlign::Bottom, 81, 2},   // block on the floor: baseline 4
        {TextHAlign::Center, TextVAlign::Top, 41, 46},    {TextHAlign::Right, TextVAlign::Center, 81, 24},
        {TextHAlign::Left, TextVAlign::Bottom, 1, 2},
    };
    for (const Case& c : cases) {
        const TextLayout l = layout("ab", {Size(100, 60), c.h, c.v});
        ASSERT_EQ(l.glyphs.size(), 2u);
        EXPECT_EQ(l.size, Size(100, 60));
        EXPECT_FLOAT_EQ(l.glyphs[0].quad.origin.x, c.x) << int(c.h) << "/" << int(c.v);
        EXPECT_FLOAT_EQ(l.glyphs[0].quad.origin.y, c.y) << int(c.h) << "/" << int(c.v);
        EXPECT_FLOAT_EQ(l.glyphs[1].quad.origin.x, c.x + 10);
    }
}

TEST(TextLayout, WithoutABoxTheSizeFitsTheText) {
    const TextLayout l = layout("abc\nd");
    EXPECT_EQ(l.size, Size(30, 36));    // 16 for the first line + 20 per further line
    EXPECT_EQ(lineText(l, 22), U"abc"); // baseline 36 - 12
    EXPECT_EQ(lineText(l, 2), U"d");    // one line height lower
}

TEST(TextLayout, WrapsAtSpacesAndDropsTheSpacesAtTheBreak) {
    // "aa bb" would be 20 + 5 + 20 = 45, over 35, so each word gets its own line. The widths of 20
    // show that the space at the break is not counted.
    const TextLayout l = layout("aa bb cc", {Size(35, 0)});
    ASSERT_EQ(l.lineWidths.size(), 3u);
    for (float w : l.lineWidths) EXPECT_FLOAT_EQ(w, 20);
    EXPECT_EQ(lineText(l, 42), U"aa");
    EXPECT_EQ(lineText(l, 22), U"bb");
    EXPECT_EQ(lineText(l, 2), U"cc");
    EXPECT_FLOAT_EQ(l.size.height, 56);
}

TEST(TextLayout, WrapChoosesTheLastSpaceThatFits) {
    // Adding " cc" would make 70, over 50, so the break falls at the second space and not already
    // at the first.
    const TextLayout l = layout("aa bb cc dd", {Size(50, 0)}); // "aa bb" is 45
    ASSERT_EQ(l.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(l.lineWidths[0], 45);
    EXPECT_FLOAT_EQ(l.lineWidths[1], 45);
}

TEST(TextLayout, AWordWiderThanTheBoxBreaksInside) {
    // Two glyphs take 20 and a third would reach 30, over 25, so the lines hold 2, 2 and 1 glyphs
    // and none is lost.
    const TextLayout l = layout("aaaaa", {Size(25, 0)});
    ASSERT_EQ(l.lineWidths.size(), 3u);
    EXPECT_FLOAT_EQ(l.lineWidths[0], 20);
    EXPECT_FLOAT_EQ(l.lineWidths[2], 10);
    EXPECT_EQ(l.glyphs.size(), 5u);
}

TEST(TextLayout, JapaneseBreaksBetweenAnyTwoCharacters) {
    // Without any space the line still breaks. Three characters fill the 30 exactly, so a line as
    // wide as the box still fits.
    const TextLayout l = layout("あいうえお", {Size(30, 0)});
    ASSERT_EQ(l.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(l.lineWidths[0], 30);
    EXPECT_FLOAT_EQ(l.lineWidths[1], 20);
}

TEST(TextLayout, TrailingSpacesDoNotShiftCentredText) {
    // If the three spaces counted, the line would be 35 wide and the first quad would start at
    // 33.5 instead of 41.
    const TextLayout l = layout("ab   ", {Size(100, 0), TextHAlign::Center});
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.glyphs[0].quad.origin.x, 41);
}

TEST(TextLayout, EmptyParagraphsKeepTheirLine) {
    // The empty middle line takes a full line height: 16 + 20 + 20 = 56.
    const TextLayout l = layout("a\n\nb");
    EXPECT_EQ(l.lineWidths.size(), 3u);
    EXPECT_FLOAT_EQ(l.size.height, 56);
}

TEST(TextLayout, EmptyTextHasTheBoxSizeAndNoGlyphs) {
    // Empty text without a box has no size at all, not even the height of one line.
    EXPECT_EQ(layout("").size, Size(0, 0));
    const TextLayout boxed = layout("", {Size(40, 30)});
    EXPECT_TRUE(boxed.glyphs.empty());
    EXPECT_EQ(boxed.size, Size(40, 30));
}

TEST(TextLayout, TextTallerThanTheBoxStartsAtItsTopWhenTopAligned) {
    // The first baseline is 20 - 12 = 8 and the third is 40 lower, at -32. The size stays that of
    // the box, and lines beyond it are kept, not cut.
    const TextLayout l = layout("a\nb\nc", {Size(50, 20), TextHAlign::Left, TextVAlign::Top});
    EXPECT_EQ(l.size, Size(50, 20));
    EXPECT_FLOAT_EQ(l.glyphs.front().quad.origin.y, 6);  // baseline 8
    EXPECT_FLOAT_EQ(l.glyphs.back().quad.origin.y, -34); // overflows below
}

// Each malformed sequence gives a single U+FFFD, even when it is several bytes long, and decoding
// goes on at the next byte that is not part of it: the Z after a cut-off sequence survives.
TEST(Utf8, DecodesAndReplacesMalformedSequences) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // The stray continuation literal is split because the hex escape would otherwise take the a as
    // another digit. The NUL case passes its length, since the string would otherwise end at the
    // NUL.
    const Case cases[] = {
        {"ascii", "Hi!", U"Hi!"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE3\x81\x82", U"\u3042"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"truncated at the end", "a\xE3\x81", U"a\uFFFD"},
        {"truncated before ascii", "\xE3\x81Z", U"\uFFFDZ"},
        {"overlong", "\xC0\x80", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"stray continuation",
         "\x80"
         "a",
         U"\uFFFDa"},
        {"invalid lead", "\xFF", U"\uFFFD"},
        {"embedded NUL", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& c : cases) {
        const auto got = decodeUtf8(c.bytes);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.name;
    }
}

} // namespace
} // namespace eng
