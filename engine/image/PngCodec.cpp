#include "engine/image/ImageCodec.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace eng {

namespace {

// Deflate cannot expand data by more than this factor.
constexpr std::size_t kMaxDeflateRatio = 1032;

// Whether the file is large enough to hold the rows its header promises.
// A forged header with a token of data must not get its full size of
// pixels allocated before decoding fails. IHDR is the first chunk (libpng
// has checked that): bit depth at byte 24, colour type at 25.
bool canHoldRows(const std::uint8_t* data, std::size_t size, png_uint_32 width, png_uint_32 height) {
    if (size < 26) return false;
    const unsigned depth = data[24];
    unsigned samples = 1;
    switch (data[25]) {
    case 2: samples = 3; break;
    case 4: samples = 2; break;
    case 6: samples = 4; break;
    default: break; // grey or palette
    }
    const std::size_t rowBytes = 1 + (static_cast<std::size_t>(width) * depth * samples + 7) / 8;
    return rowBytes * height <= size * kMaxDeflateRatio;
}

} // namespace

Image decodePng(const std::uint8_t* data, std::size_t size) {
    Image img;
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return img;

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return img;
    if (!withinImageLimits(png.width, png.height) || !canHoldRows(data, size, png.width, png.height)) {
        png_image_free(&png);
        return img;
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    Image out = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height), alpha ? 4 : 3);
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), static_cast<png_int_32>(out.rowBytes()), nullptr)) {
        png_image_free(&png);
        return img;
    }
    return out;
}

bool isPlainRgbPng(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data || size < 33 || std::memcmp(data, kSignature, 8) != 0) return false;
    auto be32 = [data](std::size_t at) {
        return static_cast<std::uint32_t>(data[at]) << 24 | static_cast<std::uint32_t>(data[at + 1]) << 16 |
               static_cast<std::uint32_t>(data[at + 2]) << 8 | data[at + 3];
    };
    // IHDR first: bit depth 8, colour type 2 (RGB).
    if (be32(8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0 || data[24] != 8 || data[25] != 2) return false;
    // No tRNS before the pixels (it must come before IDAT).
    for (std::size_t at = 8; at + 8 <= size;) {
        const std::uint32_t length = be32(at);
        const std::uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) return true;
        if (std::memcmp(type, "tRNS", 4) == 0) return false;
        if (size - at < 12 || length > size - at - 12) return false; // length, type and CRC around the data
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    if (image.empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() < image.rowBytes() * image.height)
        return bytes;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Compressed once into a buffer sized for the worst case (libpng's bound:
    // stored blocks), rather than once to learn the size and again to keep it.
    png_alloc_size_t needed = PNG_IMAGE_PNG_SIZE_MAX(png);
    bytes.resize(needed);
    if (!png_image_write_to_memory(&png, bytes.data(), &needed, 0, image.pixels.data(),
                                   static_cast<png_int_32>(image.rowBytes()), nullptr)) {
        bytes.clear();
        return bytes;
    }
    bytes.resize(needed);
    return bytes;
}

bool savePng(const std::string& path, const Image& image) {
    const std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}

} // namespace eng
