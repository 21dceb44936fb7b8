/*
 * Runs a table of byte strings through utf8ToUtf16: valid text must convert exactly, and malformed
 * bytes must come out as U+FFFD.
 */
#include "backends/jni/Utf16.h"

#include <gtest/gtest.h>

using jnibridge::utf8ToUtf16;

TEST(Utf16, ValidTextAndEveryMalformedShapeBecomesReplacement) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    // A malformed sequence yields one U+FFFD, not one per byte: the four bytes F4 90 80 80 give a
    // single one. The explicit length 3 keeps the text after the NUL, and the split literal stops
    // "A" from being read as part of the hex escape.
    const Case cases[] = {
        {"ascii", "/data/0.png", u"/data/0.png"},
        {"embedded nul kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"two bytes", "\xC3\xBC", u"\u00FC"},
        {"three bytes", "\xE5\x86\x99", u"\u5199"},
        {"four bytes: surrogate pair", "\xF0\x9F\x8D\xB9", u"\U0001F379"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"invalid lead byte", "\xFF", u"\uFFFD"},
        {"truncated at the end", "ok\xE5\x86", u"ok\uFFFD"},
        {"truncated before ascii",
         "\xE5\x86"
         "A",
         u"\uFFFDA"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.what;
    }
}
