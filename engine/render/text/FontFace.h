#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A glyph rasterised to 8-bit coverage. Distances are pixels; bearingY is
// the top edge above the baseline.
struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0;
    float advance = 0;
    std::vector<std::uint8_t> coverage; // width × height, rows top first
};

struct LineMetrics {
    float ascender = 0;  // above the baseline
    float descender = 0; // below it, negative
    float lineHeight = 0;
};

// One TrueType face, read from its file as needed or held in memory. Sizes are pixel sizes: callers scale
// design points by the content scale first.
class FontFace {
public:
    // Null when the file is missing or not a font FreeType can read.
    static std::shared_ptr<FontFace> openFile(const std::string& path);
    static std::shared_ptr<FontFace> openMemory(std::vector<unsigned char> data, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    // 0 when the face has no glyph for the code point.
    unsigned glyphIndex(char32_t codePoint);
    LineMetrics lineMetrics(int pixelSize);
    std::optional<GlyphBitmap> renderGlyph(unsigned glyphIndex, int pixelSize);
    float kerning(unsigned left, unsigned right, int pixelSize);

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl, std::string name);
    static std::shared_ptr<FontFace> adopt(std::unique_ptr<Impl> impl, std::string name);
    bool selectSize(int pixelSize);

    std::unique_ptr<Impl> impl_;
    std::string name_;
};

} // namespace eng
