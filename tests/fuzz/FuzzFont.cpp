// The font files and the font map come from the resource folder, label
// texts from the language files. The first byte picks what the rest is: a
// font map; a font file (FreeType reads it, our face wrapper sizes and
// renders its glyphs): the packaged ComicNeue (LS_RESOURCE_DIR) cut short
// and with bytes replaced where the input says, or the input itself when
// that font is not there; or a text laid out in a box of any width.
#include "engine/render/text/FontFace.h"
#include "engine/render/text/FontMap.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Fixed metrics: a glyph as wide as its code point is odd, spaces blank.
class FixedGlyphs : public eng::GlyphSource {
public:
    eng::GlyphMetrics glyph(char32_t c) override {
        eng::GlyphMetrics m;
        m.advance = static_cast<float>(4 + c % 7);
        if (c != U' ') m.bounds = eng::Rect(0, -2, m.advance, 10);
        return m;
    }
    eng::LineMetrics lineMetrics() override { return {9, -3, 14}; }
};

const std::vector<unsigned char>& packagedFont() {
    static const std::vector<unsigned char> bytes = [] {
        const char* dir = std::getenv("LS_RESOURCE_DIR");
        std::ifstream in(std::string(dir ? dir : ".") + "/fonts/ComicNeue-Bold.otf", std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

// The packaged font damaged as the input says: three bytes of length to
// keep, then three bytes of offset and one of value for each change.
std::vector<unsigned char> damagedFont(std::string_view input) {
    const std::vector<unsigned char>& base = packagedFont();
    if (base.empty() || input.size() < 3) return std::vector<unsigned char>(input.begin(), input.end());
    auto number = [&](std::size_t at) {
        return std::size_t(std::uint8_t(input[at])) | std::size_t(std::uint8_t(input[at + 1])) << 8 |
               std::size_t(std::uint8_t(input[at + 2])) << 16;
    };
    std::vector<unsigned char> font(base.begin(),
                                    base.begin() + std::min(base.size(), 1 + number(0) % base.size() * 2));
    for (std::size_t at = 3; at + 4 <= input.size(); at += 4)
        font[number(at) % font.size()] = std::uint8_t(input[at + 3]);
    return font;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (data[0] % 3) {
    case 0: {
        const eng::FontMap map = eng::FontMap::parse(rest);
        (void)map.fileFor("Aria");
        (void)map.fallbackFile();
        break;
    }
    case 1: {
        auto face = eng::FontFace::openMemory(damagedFont(rest), "fuzz.otf");
        if (!face) break;
        const int pixels = 1 + data[1] % 64;
        (void)face->lineMetrics(pixels);
        unsigned previous = 0;
        for (char32_t c : {U'A', U'g', U' ', U'\u3042', U'\uFFFD'}) {
            const unsigned index = face->glyphIndex(c);
            (void)face->renderGlyph(index, pixels);
            (void)face->kerning(previous, index, pixels);
            previous = index;
        }
        break;
    }
    case 2: {
        const std::vector<char32_t> text = eng::decodeUtf8(rest);
        FixedGlyphs glyphs;
        eng::TextBox box;
        box.dimensions = eng::Size(static_cast<float>(data[1] % 4 ? data[1] : 0), data[1] % 5 ? 0.0f : 40.0f);
        box.hAlign = static_cast<eng::TextHAlign>(data[1] % 3);
        box.vAlign = static_cast<eng::TextVAlign>(data[1] / 3 % 3);
        eng::layoutText(std::u32string_view(text.data(), text.size()), glyphs, box);
        break;
    }
    }
    return 0;
}
