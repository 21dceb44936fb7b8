#include "engine/image/ImageCodec.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > r->size - r->at) png_error(png, "truncated");
    std::memcpy(out, r->data + r->at, length);
    r->at += length;
}

void premultiplyRow(std::uint8_t* p, int width) {
    for (int x = 0; x < width; ++x, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            const unsigned v = p[c] * a + 128;
            p[c] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
        }
    }
}

// Each output pixel the mean of a 2 x 2 block, as halvedRGBA makes it.
void averageRows(const std::uint8_t* top, const std::uint8_t* bottom, int width, std::uint8_t* out) {
    const int half = (width + 1) / 2;
    for (int x = 0; x < half; ++x) {
        const int x0 = 2 * x * 4, x1 = std::min(2 * x + 1, width - 1) * 4;
        for (int k = 0; k < 4; ++k)
            out[x * 4 + k] =
                static_cast<std::uint8_t>((top[x0 + k] + top[x1 + k] + bottom[x0 + k] + bottom[x1 + k] + 2) / 4);
    }
}

// Damaged data ends the decoding quietly: the caller shows nothing.
void stopQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors between setjmp and longjmp: the
// buffers belong to the caller and are sized before any row is read.
bool decodeInto(MemoryReader& reader, Image& out, std::vector<std::uint8_t>& rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopQuietly, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) png_error(png, "not RGBA");
    out = Image::blank(static_cast<int>((width + 1) / 2), static_cast<int>((height + 1) / 2), 4);
    rows.resize(static_cast<std::size_t>(width) * 8);
    std::uint8_t* top = rows.data();
    std::uint8_t* bottom = top + static_cast<std::size_t>(width) * 4;
    for (png_uint_32 y = 0; y < height; y += 2) {
        png_read_row(png, top, nullptr);
        premultiplyRow(top, static_cast<int>(width));
        if (y + 1 < height) {
            png_read_row(png, bottom, nullptr);
            premultiplyRow(bottom, static_cast<int>(width));
        } else {
            // The last row of an odd height counts twice.
            std::memcpy(bottom, top, static_cast<std::size_t>(width) * 4);
        }
        averageRows(top, bottom, static_cast<int>(width), out.pixels.data() + static_cast<std::size_t>(y / 2) * out.rowBytes());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

Image decodePngHalved(const std::uint8_t* data, std::size_t size) {
    int width = 0, height = 0;
    if (!isPlainPng(data, size) || !readPngSize(data, size, width, height)) return {};
    MemoryReader reader{data, size, 0};
    Image out;
    std::vector<std::uint8_t> rows;
    if (!decodeInto(reader, out, rows)) return {};
    return out;
}

} // namespace eng
