/*
 * Recognises a picture by its leading bytes, not its file name, and hands it to the PNG or JPEG
 * decoder. loadImage reads a whole file and decodes it, while texturePixels goes further and
 * yields premultiplied RGBA, halved as often as asked. Failures come back as an empty image or
 * false, with no reason given.
 */
#include "engine/image/ImageCodec.h"

#include <cstdio>

namespace eng {

namespace {
constexpr long kMaxFileBytes = 256L * 1024 * 1024;

// Empty for a missing, empty, oversized or partly read file alike. The limit is inclusive, and a
// failed ftell gives -1, which the size > 0 test turns away.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size > 0 && size <= kMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        }
    }
    std::fclose(f);
    return bytes;
}
} // namespace

ImageFormat imageFormatOf(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 8) return ImageFormat::Unknown;
    if (data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G') return ImageFormat::Png;
    if (data[0] == 0xFF && data[1] == 0xD8) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

Image decodeImage(const std::uint8_t* data, std::size_t size, bool rgba) {
    switch (imageFormatOf(data, size)) {
    case ImageFormat::Png: return decodePng(data, size, rgba);
    case ImageFormat::Jpeg: return decodeJpeg(data, size, rgba);
    case ImageFormat::Unknown: break;
    }
    return {};
}

Image texturePixels(const std::uint8_t* data, std::size_t size, int halvings) {
    // This path premultiplies and halves a few rows at a time, so the full-size picture is never
    // held. It takes 1 to 3 halvings and gives an empty image for more.
    if (halvings > 0 && isPlainPng(data, size)) return decodePngHalved(data, size, halvings);
    Image rgba = decodeImage(data, size, true);
    // A picture without alpha has nothing to multiply (most backdrops).
    const bool opaque = imageFormatOf(data, size) == ImageFormat::Jpeg || isPlainRgbPng(data, size);
    // Before halving, so that the hidden colour of clear pixels does not bleed into the averages.
    if (!opaque) rgba = premultipliedRGBA(std::move(rgba));
    return halvedRGBA(std::move(rgba), halvings);
}

// Width and height are written only when this returns true.
bool readImageSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    if (!data || size < 8) return false;
    if (data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G')
        return readPngSize(data, size, width, height);
    if (data[0] == 0xFF && data[1] == 0xD8) return readJpegSize(data, size, width, height);
    return false;
}

Image loadImage(const std::string& path) {
    if (path.empty()) return {};
    const std::vector<std::uint8_t> bytes = readFile(path);
    return decodeImage(bytes.data(), bytes.size());
}

} // namespace eng
