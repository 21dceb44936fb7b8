#include "engine/image/ImageCodec.h"

#include "engine/storage/AtomicFile.h"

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

bool readPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    const bool ok = withinImageLimits(png.width, png.height) && canHoldRows(data, size, png.width, png.height);
    png_image_free(&png);
    if (!ok) return false;
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
    return true;
}

Image decodePng(const std::uint8_t* data, std::size_t size, bool rgba) {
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

    // Asked for RGBA, an RGB picture is decoded into a buffer of RGBA's size
    // and widened in place: libpng adding the alpha itself row by row takes
    // twice as long as the whole decode.
    Image out = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height), alpha || rgba ? 4 : 3);
    const auto stride = static_cast<png_int_32>(static_cast<std::size_t>(png.width) * (alpha ? 4 : 3));
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), stride, nullptr)) {
        png_image_free(&png);
        return img;
    }
    if (rgba && !alpha) {
        out.channels = 3;
        widenToRGBA(out);
    }
    return out;
}

namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// An IHDR first, then whether any chunk before the first IDAT is one of
// `refused` (four-letter types, back to back).
bool pixelsFollowWithout(const std::uint8_t* data, std::size_t size, const char* refused) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data || size < 33 || std::memcmp(data, kSignature, 8) != 0) return false;
    if (be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    for (std::size_t at = 8; at + 8 <= size;) {
        const std::uint32_t length = be32(data + at);
        const std::uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) return true;
        for (const char* r = refused; *r; r += 4)
            if (std::memcmp(type, r, 4) == 0) return false;
        if (size - at < 12 || length > size - at - 12) return false; // length, type and CRC around the data
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

} // namespace

bool isPlainRgbPng(const std::uint8_t* data, std::size_t size) {
    // IHDR: bit depth 8, colour type 2 (RGB); no tRNS before the pixels.
    return pixelsFollowWithout(data, size, "tRNS") && data[24] == 8 && data[25] == 2;
}

bool isPlainPng(const std::uint8_t* data, std::size_t size) {
    // 8-bit RGB or RGBA, not interlaced, with nothing libpng's simplified
    // reader would apply to the colours (a transparent colour, gamma, a
    // colour space).
    return pixelsFollowWithout(data, size, "tRNSgAMAcHRMsRGBiCCP") && data[24] == 8 &&
           (data[25] == 2 || data[25] == 6) && data[28] == 0;
}

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// Kept free of objects with destructors between setjmp and longjmp: the
// output belongs to the caller.
bool encodeInto(const Image& image, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 image.channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * image.rowBytes()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// Compressed in one pass as the rows go, into a buffer that grows with the
// output: no second pass to learn the size, no worst-case buffer.
std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    if (image.empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() < image.rowBytes() * image.height)
        return bytes;
    if (!encodeInto(image, bytes)) bytes.clear();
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
