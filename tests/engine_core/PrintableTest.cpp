/*
 * Checks how untrusted bytes are made fit to print and how problems are reported. printable keeps
 * valid UTF-8, escapes the rest and cuts long text, while isValidUtf8 answers only whether the
 * bytes are well formed. The last test swaps in its own problem sink and has to put the empty one
 * back.
 */
#include "engine/base/Printable.h"
#include "engine/base/Problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::printable;

TEST(Printable, EscapesWhatATerminalWouldMisreadAndKeepsUtf8) {
    // Strings instead of char pointers let a row hold a zero byte, given its length of 8. A
    // backslash is doubled so that a typed "\x01" and a real byte 1 come out differently.
    const struct {
        std::string in, out;
    } cases[] = {
        {"CA_GlassSelectScene", "CA_GlassSelectScene"},
        {"caf\xC3\xA9 \xE3\x81\x82", "caf\xC3\xA9 \xE3\x81\x82"}, // é and a hiragana stay
        {"\x01zap", "\\x01zap"},
        {"\xFF\xFE.png", "\\xFF\\xFE.png"},
        {"a\nb\rc\x1B[2J", "a\\x0Ab\\x0Dc\\x1B[2J"}, // no new lines, no terminal codes
        {"tab\there", "tab\\there"},
        {"back\\slash", "back\\\\slash"},
        {"\xC0\xAF", "\\xC0\\xAF"},                   // overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // a surrogate
        {"\xE2\x82", "\\xE2\\x82"},                   // cut short
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x7F", "\\x7F"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.out;
}

TEST(Printable, TellsUtf8FromOtherBytes) {
    for (const char* good : {"", "plain", "caf\xC3\xA9", "\xE3\x81\x82", "\xF0\x9F\x8D\xB9"})
        EXPECT_TRUE(eng::isValidUtf8(good)) << good;
    // Besides the cases above, a lead byte at the very end lacks its follower, and a lone 0x80
    // continues nothing.
    for (const char* bad : {"\xFF\xFE", "\xC0\xAF", "\xED\xA0\x80", "caf\xC3", "\xF4\x90\x80\x80", "\x80"})
        EXPECT_FALSE(eng::isValidUtf8(bad)) << printable(bad);
}

// The default limit is 120 characters of output, with the note on top. Each 0xFF turns into four
// characters, so 30 of them fill the limit, and the 18 characters of the note make 138.
TEST(Printable, CutsLongTextSayingHowLongItWas) {
    const std::string huge(100000, 'x');
    EXPECT_EQ(printable(huge), std::string(120, 'x') + "... (100000 bytes)");
    EXPECT_EQ(printable(huge, 10), std::string(10, 'x') + "... (100000 bytes)");
    EXPECT_EQ(printable(std::string(120, 'y')), std::string(120, 'y')) << "exactly the limit is not cut";
    // Escapes count towards the limit, so binary input stays short too.
    EXPECT_LE(printable(std::string(100000, '\xFF')).size(), 140u);
}

TEST(Problems, AKeyIsReportedOnceAndEveryPlainLineEachTime) {
    std::vector<std::string> lines;
    eng::setProblemSink([&](const std::string& line) { lines.push_back(line); });
    for (int frame = 0; frame < 3; ++frame) {
        eng::reportProblemOnce("picture a.png", "picture a.png: missing");
        eng::reportProblemOnce("picture b.png", "picture b.png: missing");
        eng::reportProblem("could not save settings.txt");
    }
    // The sink writes to the local vector, so it must be replaced before the test returns.
    eng::setProblemSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"picture a.png: missing", "picture b.png: missing",
                                               "could not save settings.txt", "could not save settings.txt",
                                               "could not save settings.txt"}));
}
