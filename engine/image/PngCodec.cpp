#include "engine/image/ImageCodec.h"

#include "engine/storage/AtomicFile.h"

#include <png.h>

#include <cstdio>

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
    png_alloc_size_t needed = 0;
    if (!png_image_write_to_memory(&png, nullptr, &needed, 0, image.pixels.data(),
                                   static_cast<png_int_32>(image.rowBytes()), nullptr))
        return bytes;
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
    // Whole or not at all: a good picture under that name stays until the
    // new one is complete, whatever happens meanwhile.
    return writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace eng
