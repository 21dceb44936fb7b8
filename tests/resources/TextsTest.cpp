// Language files and fonts: every key the game looks up has a text, and
// every character of every text has a glyph in the fonts that draw it.
#include "Decoders.h"
#include "ResourceList.h"

#include "engine/base/ContentScale.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace restest {
namespace {

// Reads the language files and the font map into string maps, then asks FreeType about each text's
// characters. readText feeds parseLanguage and fontMap, decodeUtf8 turns a value into code points,
// and Font tells whether one has a glyph and how wide it is. The map's "*" entry names the
// fallback font for glyphs the first font lacks. The tests share no state and can run in any
// order. The hints listed here are the texts whose width is measured; each also stands in kKeys,
// so the width test may skip one that has no text.
const char* const kHintKeys[] = {
    "pour_the_beverage", "put_ice_into_glass",   "pour_the_coffee",        "pour_coffee_beans",
    "press_push_button", "put_ice_into_machine", "pour_milk_into_machine", "press_the_button_on_machine",
    "tap_to_eat",        "tap_to_add_cream",     "package_failed",
};

// Lookup is exact, case included, so "Two-color pen" and "Two-color Pen" each need their own entry
// in both language files.
const char* const kKeys[] = {
    "pour_the_beverage",
    "put_ice_into_glass",
    "pour_the_coffee",
    "pour_coffee_beans",
    "press_push_button",
    "put_ice_into_machine",
    "pour_milk_into_machine",
    "press_the_button_on_machine",
    "tap_to_eat",
    "tap_to_add_cream",
    "package_failed",
    "package_coming",
    "Pencil",
    "Highlighter",
    "Two-color pen",
    "Two-color Pen",
    "Chalk",
    "Color Pen",
    "Stamp",
};

// A file that cannot be opened gives an empty string, which the parsers turn into an empty map.
// Callers that must tell missing from empty check for the file themselves.
std::string readText(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The game's reading of a language file: quoted key, anything, quoted value, ';'.
std::map<std::string, std::string> parseLanguage(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('"', pos);
        if (open == std::string::npos || open + 1 >= text.size()) break;
        pos = open + 1;
        // A quote right before ';' closes a value rather than opening a key. It is met when a
        // value holds a ';' itself: in "a"="b;c"; the first entry ends after b, and the search
        // then lands on the quote after c. Skipping it keeps the next entry in step.
        if (text[pos] == ';') {
            ++pos;
            continue;
        }
        // Without a last ';' the entry runs to the end of the text, and pos then passes the size
        // and ends the loop.
        const size_t end = std::min(text.find(';', pos), text.size());
        const std::string entry = text.substr(pos, end - pos);
        pos = end + 1;
        std::vector<std::string> pieces;
        std::string cur;
        for (char c : entry) {
            if (c == '"') pieces.push_back(cur), cur.clear();
            else cur += c;
        }
        // The entry begins after its opening quote, so "tap_to_eat" = "Tap"; splits into
        // tap_to_eat, the text between, Tap and an empty tail. Key and value are therefore pieces
        // 0 and 2. An entry with either one empty is dropped, and a repeated key keeps its last
        // value.
        pieces.push_back(cur);
        if (pieces.size() >= 3 && !pieces[0].empty() && !pieces[2].empty()) out[pieces[0]] = pieces[2];
    }
    return out;
}

// UTF-8 to code points; false on a malformed sequence.
bool decodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        // The lead byte's high bits give the number of bytes that follow: 0xE3, the lead of kana,
        // shifts to 14 and so has 2. A stray continuation byte matches nothing and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Rejects a sequence cut off by the end of the string before s[i + k] is read. For a
        // single byte the added 1 keeps the last character valid.
        if (extra < 0 || i + extra >= s.size() + (extra == 0)) return false;
        // The mask keeps the lead byte's payload: 5 bits for one extra byte, 4 for two, 3 for
        // three. Each continuation byte then adds 6 more.
        char32_t cp = extra ? c & (0x3f >> extra) : c;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
            cp = cp << 6 | (s[i + k] & 0x3f);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

std::map<std::string, std::string> fontMap() {
    std::map<std::string, std::string> map;
    std::istringstream in(readText(resourceDir() / "fonts/fontmap.txt"));
    for (std::string line; std::getline(in, line);) {
        // Splits at the first '=' and trims nothing, so a space around it would become part of the
        // name or the file.
        const size_t eq = line.find('=');
        if (eq != std::string::npos) map[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return map;
}

// Owns one FreeType library and one face for its lifetime. Check ok() before asking about
// characters, since the face stays null when the file does not open.
class Font {
public:
    explicit Font(const std::filesystem::path& file) {
        FT_Init_FreeType(&lib_);
        ok_ = FT_New_Face(lib_, file.c_str(), 0, &face_) == 0;
    }
    ~Font() {
        // The face belongs to the library, so it goes first, and only if it was opened.
        if (ok_) FT_Done_Face(face_);
        FT_Done_FreeType(lib_);
    }
    bool ok() const { return ok_; }
    // A space draws nothing, so it passes even in a font without a glyph for it.
    bool has(char32_t c) const { return c == ' ' || FT_Get_Char_Index(face_, c) != 0; }
    // Advance of one character at `pixels` per em, 0 when the font lacks it.
    double advance(char32_t c, int pixels) const {
        FT_Set_Pixel_Sizes(face_, 0, pixels);
        if (!FT_Get_Char_Index(face_, c) || FT_Load_Char(face_, c, FT_LOAD_DEFAULT)) return 0;
        // FreeType gives advances in 64ths of a pixel: 640 means 10 pixels.
        return face_->glyph->advance.x / 64.0;
    }

private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
    bool ok_ = false;
};

TEST(Texts, EveryLookedUpKeyHasAText) {
    for (const char* file : {"en.txt", "jp.txt"}) {
        SCOPED_TRACE(file);
        const auto path = resourceDir() / file;
        ASSERT_TRUE(std::filesystem::exists(path));
        const auto strings = parseLanguage(readText(path));
        for (const char* key : kKeys) {
            const auto it = strings.find(key);
            ASSERT_TRUE(it != strings.end()) << "no text for " << key;
            std::vector<char32_t> cps;
            EXPECT_TRUE(decodeUtf8(it->second, cps)) << key << " is not UTF-8";
        }
    }
}

// For children who barely read: kana only, no kanji.
TEST(Texts, JapaneseUsesKanaOnly) {
    for (const auto& [key, value] : parseLanguage(readText(resourceDir() / "jp.txt"))) {
        std::vector<char32_t> cps;
        ASSERT_TRUE(decodeUtf8(value, cps)) << key;
        for (char32_t c : cps)
            EXPECT_FALSE((c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf))
                << key << " has a kanji (U+" << std::hex << uint32_t(c) << ")";
    }
}

TEST(Fonts, EveryNamedFontMapsToAPackagedFontWithItsLicence) {
    ResourceList list;
    LOAD_RESOURCE_LIST_OR_SKIP(list);
    const auto map = fontMap();
    std::vector<std::string> names = list.fonts;
    // The fallback entry is looked up by the game's font map, not named in the resource list, so
    // it is added by hand.
    names.push_back("*");
    for (const std::string& name : names) {
        const auto it = map.find(name);
        ASSERT_TRUE(it != map.end()) << name << " is not in fonts/fontmap.txt";
        const auto file = resourceDir() / "fonts" / it->second;
        EXPECT_TRUE(Font(file).ok()) << name << " -> " << file << " does not open";
        const auto licence = resourceDir() / "fonts" / (file.stem().string() + ".copyright.txt");
        EXPECT_TRUE(std::filesystem::exists(licence)) << "no licence beside " << it->second;
    }
}

// A missing glyph shows as an empty box: the mapped font or the fallback must draw each character.
TEST(Fonts, EveryTextCanBeDrawn) {
    const auto map = fontMap();
    ASSERT_TRUE(map.count("Aria") && map.count("ChalkboardSE-Bold") && map.count("*"));
    const Font fallback(resourceDir() / "fonts" / map.at("*"));
    ASSERT_TRUE(fallback.ok());
    for (const char* fontName : {"Aria", "ChalkboardSE-Bold"}) {
        const Font font(resourceDir() / "fonts" / map.at(fontName));
        ASSERT_TRUE(font.ok()) << fontName;
        for (const char* file : {"en.txt", "jp.txt"})
            for (const auto& [key, value] : parseLanguage(readText(resourceDir() / file))) {
                std::vector<char32_t> cps;
                if (!decodeUtf8(value, cps)) continue; // reported by Texts
                for (char32_t c : cps)
                    EXPECT_TRUE(font.has(c) || fallback.has(c))
                        << file << " " << key << ": U+" << std::hex << uint32_t(c) << " has no glyph for " << fontName;
            }
    }
}

// The hint label (font "Aria", size 20) is centred in the bubble less 60
// points across: a hint that needs two lines spills out of it.
TEST(Fonts, EveryHintFitsOnOneLineOfTheBubble) {
    Image bubble;
    std::string error;
    ASSERT_TRUE(decodePicture(resourceDir() / "ui_srk.png", bubble, error)) << error;
    // Picture pixels become points before the margin comes off: at a scale of 2, a picture 640
    // pixels wide would leave 320 - 60 = 260 points.
    const double room = double(bubble.width) / eng::kContentScale - 60;
    const auto map = fontMap();
    const Font aria(resourceDir() / "fonts" / map.at("Aria"));
    const Font fallback(resourceDir() / "fonts" / map.at("*"));
    ASSERT_TRUE(aria.ok() && fallback.ok());
    for (const char* file : {"en.txt", "jp.txt"}) {
        const auto strings = parseLanguage(readText(resourceDir() / file));
        for (const char* key : kHintKeys) {
            if (!strings.count(key)) continue; // reported by Texts
            std::vector<char32_t> cps;
            if (!decodeUtf8(strings.at(key), cps)) continue;
            double width = 0;
            // Each character is measured in the font that would draw it, at 20 pixels per em so
            // that the sum compares with points. One that neither font has adds 0; the test above
            // reports it.
            for (char32_t c : cps) width += aria.has(c) ? aria.advance(c, 20) : fallback.advance(c, 20);
            EXPECT_LE(width, room) << file << " " << key << " \"" << strings.at(key) << "\" is " << width
                                   << " points wide";
        }
    }
}

} // namespace
} // namespace restest
