/*
 * Exercises the font code with real system fonts, from opening a face, through resolving a name to
 * a main and a fallback font, to glyphs placed in an atlas. The face tests open font files
 * directly. The others go through the shared font library, so they build a FontFolder first: it
 * redirects the resource root and resets the library, and undoes both when the test ends.
 */
#include "FontFixture.h"

#include "engine/render/text/FontGlyphSource.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/Utf8.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(FontFace, OpensRealFontsAndRefusesOthers) {
    EXPECT_FALSE(FontFace::openFile("/nonexistent/font.ttf"));
    EXPECT_FALSE(FontFace::openMemory({}, "empty"));
    EXPECT_FALSE(FontFace::openMemory({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, "junk"));
    auto andika = FontFace::openFile(test::kAndika);
    ASSERT_TRUE(andika);
    EXPECT_NE(andika->glyphIndex(U'A'), 0u);
    EXPECT_EQ(andika->glyphIndex(U'あ'), 0u); // why labels need the fallback
    auto maru = FontFace::openFile(test::kMaruberi);
    ASSERT_TRUE(maru);
    EXPECT_NE(maru->glyphIndex(U'あ'), 0u);
}

TEST(FontFace, RendersAtThePixelSizeAskedFor) {
    auto face = FontFace::openFile(test::kAndika);
    ASSERT_TRUE(face);
    auto small = face->renderGlyph(face->glyphIndex(U'H'), 20);
    auto large = face->renderGlyph(face->glyphIndex(U'H'), 40);
    ASSERT_TRUE(small && large);
    EXPECT_GT(small->height, 8);
    // Each height is rounded to whole pixels on its own, so doubling the size doubles the height
    // only to within 2 pixels.
    EXPECT_NEAR(large->height, 2 * small->height, 2);
    // One coverage value per pixel, with no padding at the row ends.
    EXPECT_EQ(large->coverage.size(), static_cast<std::size_t>(large->width * large->height));
    EXPECT_FALSE(face->renderGlyph(face->glyphIndex(U'H'), 0));
    EXPECT_FALSE(face->renderGlyph(face->glyphIndex(U'H'), 100000));
    // A space is a valid glyph and not a failure like the two sizes above: it has no pixels but
    // still moves the pen.
    auto space = face->renderGlyph(face->glyphIndex(U' '), 40);
    ASSERT_TRUE(space);
    EXPECT_TRUE(space->coverage.empty());
    EXPECT_GT(space->advance, 0);
}

TEST(FontLibrary, ResolvesNamesThroughTheFontMap) {
    test::FontFolder folder(test::kStandardFontMap);
    FontLibrary& lib = FontLibrary::instance();
    const FontSet aria = lib.fontsFor("Aria");
    ASSERT_TRUE(aria.primary && aria.fallback);
    EXPECT_NE(aria.primary->glyphIndex(U'A'), 0u);
    EXPECT_EQ(aria.primary->glyphIndex(U'あ'), 0u);
    EXPECT_EQ(lib.fontsFor("Aria").primary, aria.primary); // opened once

    // Unknown names, missing files and files that are not fonts use the fallback alone.
    for (const char* name : {"Unknown", "Broken", "Garbage"}) {
        const FontSet set = lib.fontsFor(name);
        ASSERT_TRUE(set.primary) << name;
        // The fallback moves into the primary place and the fallback place stays empty. Equal
        // pointers show that the font already opened for Aria is shared.
        EXPECT_EQ(set.primary, aria.fallback) << name;
        EXPECT_FALSE(set.fallback) << name;
    }
}

TEST(FontLibrary, NoFontMapMeansNoFontsAndNoCrash) {
    test::FontFolder folder("");
    // FontFolder writes a fontmap.txt even for empty text, so the file has to be deleted to test
    // its absence. The reset after it makes the library start over without the file.
    std::filesystem::remove(folder.root() / "fonts" / "fontmap.txt");
    FontLibrary::instance().reset();
    const FontSet set = FontLibrary::instance().fontsFor("Aria");
    EXPECT_FALSE(set.primary);
    FontAtlas atlas;
    FontGlyphSource source(set, 20, atlas);
    const auto cps = decodeUtf8("Hello");
    // With no font at all the layout still runs to its end and simply places no glyphs.
    const TextLayout l = layoutText(std::u32string_view(cps.data(), cps.size()), source, {});
    EXPECT_TRUE(l.glyphs.empty());
}

TEST(FontGlyphSource, TakesJapaneseFromTheFallbackAtContentScale) {
    test::FontFolder folder(test::kStandardFontMap);
    const FontSet set = FontLibrary::instance().fontsFor("Aria");
    FontAtlas atlas;
    FontGlyphSource source(set, 20, atlas);
    // Size 20 is in points; at a content scale of 2 the glyphs are rendered at 40 pixels.
    EXPECT_EQ(source.pixelSize(), 40);

    const GlyphMetrics latin = source.glyph(U'H');
    const GlyphMetrics kana = source.glyph(U'あ');
    // H exists in the main font and stays there. The kana has glyph index 0 in it, so the fallback
    // supplies it.
    EXPECT_EQ(latin.font, set.primary.get());
    EXPECT_EQ(kana.font, set.fallback.get());
    EXPECT_GT(kana.bounds.size.width, 8); // a real glyph, not the missing-glyph box of the main font
    // Design points are pixels over the content scale: a 20-point H is ~14 points tall.
    EXPECT_NEAR(latin.bounds.size.height, 14, 2);
    // Slots are measured in atlas pixels and bounds in points, hence the factor 2.
    EXPECT_EQ(latin.slot.height, static_cast<int>(latin.bounds.size.height * 2));
    // Cached: asking again reuses the atlas slot.
    const unsigned generation = atlas.pixels().generation();
    EXPECT_EQ(source.glyph(U'H').slot, latin.slot);
    EXPECT_EQ(atlas.pixels().generation(), generation);
    // A character neither font has still advances (the missing-glyph box).
    EXPECT_GT(source.glyph(U'\U0001F600').advance, 0);
}

} // namespace
} // namespace eng
