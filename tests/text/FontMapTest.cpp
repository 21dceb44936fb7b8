/*
 * Checks the lookup from font name to file name that is parsed from font map text, where the entry
 * named * answers for names not listed.
 */
#include "engine/render/text/FontMap.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(FontMap, MapsNamesAndSendsUnknownNamesToTheFallback) {
    const FontMap map = FontMap::parse("Aria = Andika-Regular.ttf\r\n"
                                       "\n"
                                       "ChalkboardSE-Bold=ComicNeue-Bold.ttf\n"
                                       "not an entry\n"
                                       "=nameless.ttf\n"
                                       "*=MTLmr3m.ttf");
    EXPECT_EQ(map.fileFor("Aria"), "Andika-Regular.ttf");
    EXPECT_EQ(map.fileFor("ChalkboardSE-Bold"), "ComicNeue-Bold.ttf");
    EXPECT_EQ(map.fileFor("Helvetica"), "MTLmr3m.ttf");
    // The empty name gets the fallback, so the line "=nameless.ttf" was dropped and not stored
    // under an empty key.
    EXPECT_EQ(map.fileFor(""), "MTLmr3m.ttf");
    EXPECT_EQ(map.fallbackFile(), "MTLmr3m.ttf");
}

TEST(FontMap, WithoutFallbackUnknownNamesHaveNoFile) {
    const FontMap map = FontMap::parse("Aria=a.ttf");
    EXPECT_EQ(map.fileFor("Other"), "");
    EXPECT_TRUE(FontMap::parse("").empty());
    // A file that cannot be read gives an empty map, just as empty text does.
    EXPECT_TRUE(FontMap::load("/nonexistent/fontmap.txt").empty());
}

} // namespace
} // namespace eng
