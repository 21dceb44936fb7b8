/*
 * Draws labels with real fonts on an offscreen canvas and compares the pixels that appear with the
 * label's own size and layout. The fixture gives each test a font folder and a canvas, and skips
 * the test when there is no GL. Labels draw their glyphs from one shared atlas, so one label's
 * text can make the atlas grow under another.
 */
#include "FontFixture.h"
#include "tests/support/OffscreenCanvas.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/text/Label.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Starts from an inverted rectangle, so the first glyph sets all four edges. The layout needs at
// least one glyph: an empty one would give a size of about -2e9.
Rect quadBounds(const TextLayout& layout) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const PlacedGlyph& g : layout.glyphs) {
        minX = std::min(minX, g.quad.minX());
        maxX = std::max(maxX, g.quad.maxX());
        minY = std::min(minY, g.quad.minY());
        maxY = std::max(maxY, g.quad.maxY());
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

class LabelTest : public ::testing::Test {
protected:
    // Declared before the canvas, so the fonts are in place first and go away last.
    test::FontFolder fonts{test::kStandardFontMap};
    test::OffscreenCanvas canvas{120, 60};

    void SetUp() override {
        if (!canvas.ok()) GTEST_SKIP() << "no headless GL";
    }
    // Runs before the members are destroyed, so pooled labels are released while the canvas and
    // the font folder still exist.
    void TearDown() override { AutoreleasePool::instance().drain(); }

    // Puts the label's lower left corner on the canvas origin, so that ink bounds can be compared
    // directly with layout quads.
    Image draw(Label* label) {
        label->setAnchorPoint(Vec2());
        label->setPosition(0, 0);
        return canvas.draw(label);
    }
};

TEST_F(LabelTest, DrawsTheTextWhereTheBoxAlignsIt) {
    // The same text without a box: its pixels within its own fitted size.
    Label* free = Label::create("Hi", "Aria", 20);
    const Size fitted = free->getContentSize();
    const auto freeInk = test::inkBounds(draw(free));
    ASSERT_TRUE(freeInk);

    struct Case {
        TextHAlign h;
        TextVAlign v;
        float dx, dy;
    }; // shift of the fitted block inside the box
    const Size box(120, 60);
    // The room left over in the box. Right and top alignment shift the text by all of it, centring
    // by half; y grows upwards, so bottom alignment shifts by nothing.
    const float right = box.width - fitted.width, top = box.height - fitted.height;
    const Case cases[] = {
        {TextHAlign::Left, TextVAlign::Top, 0, top},       {TextHAlign::Center, TextVAlign::Center, right / 2, top / 2},
        {TextHAlign::Right, TextVAlign::Bottom, right, 0}, {TextHAlign::Right, TextVAlign::Top, right, top},
        {TextHAlign::Left, TextVAlign::Bottom, 0, 0},      {TextHAlign::Center, TextVAlign::Top, right / 2, top}};
    for (const Case& c : cases) {
        Label* label = Label::create("Hi", "Aria", 20, box, c.h, c.v);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getContentSize(), box);
        const auto ink = test::inkBounds(draw(label));
        ASSERT_TRUE(ink);
        const std::string where = std::to_string(int(c.h)) + "/" + std::to_string(int(c.v));
        // Lines start on whole pixels, so the shift may round by half a point.
        EXPECT_NEAR(ink->minX(), freeInk->minX() + c.dx, 0.5f) << where;
        EXPECT_NEAR(ink->minY(), freeInk->minY() + c.dy, 0.5f) << where;
        // Alignment may move the text but not resample it, so the ink size has to match exactly.
        EXPECT_EQ(ink->size, freeInk->size) << where;
        // The pixels lie on the laid-out quads.
        const Rect quads = quadBounds(label->getLayout());
        EXPECT_GE(ink->minX(), quads.minX() - 0.5f) << where;
        EXPECT_LE(ink->maxX(), quads.maxX() + 0.5f) << where;
        EXPECT_GE(ink->minY(), quads.minY() - 0.5f) << where;
        EXPECT_LE(ink->maxY(), quads.maxY() + 0.5f) << where;
    }
}

TEST_F(LabelTest, TintsWithItsColourAndOpacity) {
    // At 40 points the stems are wide enough to contain fully covered pixels, which the alpha of
    // 255 below relies on.
    Label* label = Label::create("IIII", "Aria", 40);
    label->setColor(Color3B{104, 81, 51});
    const Image image = draw(label);
    // The solidest pixel of a stem is the colour itself (premultiplied by full alpha).
    const std::uint8_t* best = nullptr;
    // Edge pixels are only partly covered and hold a scaled-down colour, so the search keeps the
    // pixel with the highest alpha.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!best || image.pixel(x, y)[3] > best[3]) best = image.pixel(x, y);
    ASSERT_TRUE(best);
    EXPECT_EQ(best[3], 255);
    EXPECT_NEAR(best[0], 104, 2);
    EXPECT_NEAR(best[1], 81, 2);
    EXPECT_NEAR(best[2], 51, 2);

    label->setOpacity(0);
    EXPECT_FALSE(test::inkBounds(draw(label), 0));
}

TEST_F(LabelTest, ChangingTheTextLaysItOutAgain) {
    Label* label = Label::create("Hi", "Aria", 20);
    const Size before = label->getContentSize();
    const auto inkBefore = test::inkBounds(draw(label));
    label->setString("Hi there");
    EXPECT_GT(label->getContentSize().width, before.width * 2);
    EXPECT_FLOAT_EQ(label->getContentSize().height, before.height);
    // Eight characters but seven glyphs: the space moves the pen without producing a quad.
    EXPECT_EQ(label->getLayout().glyphs.size(), 7u);
    const auto inkAfter = test::inkBounds(draw(label));
    ASSERT_TRUE(inkBefore && inkAfter);
    EXPECT_GT(inkAfter->size.width, inkBefore->size.width * 2);

    // Inside a box the new text wraps onto a second line.
    label->setDimensions(Size(60, 0));
    label->setString("Hello there friend");
    EXPECT_GE(label->getLayout().lineWidths.size(), 2u);
    // Inside a box the content width is the box's, not that of the longest line.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
    // An emptied label must drop its old quads, or the previous text would still be drawn.
    label->setString("");
    EXPECT_TRUE(label->getLayout().glyphs.empty());
    EXPECT_FALSE(test::inkBounds(draw(label)));
}

// Texture coordinates are fractions of the atlas size, so growth changes them even though the
// slots stay where they are. A label laid out earlier has to follow, or it would sample the wrong
// part.
TEST_F(LabelTest, KeepsItsLookWhenTheSharedAtlasGrows) {
    Label* small = Label::create("Hi", "Aria", 20);
    const Image before = draw(small);
    const int sideBefore = FontAtlas::shared()->pixels().height();
    // Large glyphs of many letters fill the atlas beyond its first size.
    Label* large = Label::create("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", "Aria", 90);
    // Creating the large label is enough to fill the atlas; it has not been drawn yet. Without
    // this growth the picture comparison below would prove nothing.
    ASSERT_GT(FontAtlas::shared()->pixels().height(), sideBefore);
    const Image after = draw(small);
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_TRUE(test::inkBounds(canvas.draw(large)));
}

TEST_F(LabelTest, JapaneseGlyphsComeFromTheFallbackFont) {
    Label* label = Label::create("こんにちは", "Aria", 20);
    ASSERT_EQ(label->getLayout().glyphs.size(), 5u);
    const auto ink = test::inkBounds(draw(label));
    ASSERT_TRUE(ink);
    EXPECT_GT(ink->size.width, 60); // five full-width glyphs of ~20 points
    // Each glyph is the fallback's kana, not the main font's empty box: they differ from one another.
    const auto& g = label->getLayout().glyphs;
    EXPECT_FALSE(g[0].slot == g[1].slot);
}

TEST_F(LabelTest, AnUnknownFontFallsBack) {
    // The map does not list this name, so the font of the * entry draws the text on its own.
    Label* label = Label::create("Hello", "NoSuchFont", 20);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getLayout().glyphs.size(), 5u);
    EXPECT_TRUE(test::inkBounds(draw(label)));
}

TEST(LabelWithoutFonts, IsEmptyButUsable) {
    // The only entry names a missing file and there is no * entry, so no font can be found. This
    // is why the test does without the fixture, which would install the standard map.
    test::FontFolder folder("Aria=missing.ttf\n");
    test::OffscreenCanvas canvas(40, 40);
    Label* label = Label::create("Hello", "Aria", 20, Size(40, 40), TextHAlign::Center, TextVAlign::Center);
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->getLayout().glyphs.empty());
    EXPECT_EQ(label->getContentSize(), Size(40, 40));
    label->setString("Other");
    // Only the picture needs GL. The layout checks above run without it, so the test is not
    // skipped as a whole.
    if (canvas.ok()) {
        EXPECT_FALSE(test::inkBounds(canvas.draw(label)));
    }
    // No fixture drains the pool here, so the test does it while the folder and the canvas are
    // still alive.
    AutoreleasePool::instance().drain();
}

} // namespace
} // namespace eng
