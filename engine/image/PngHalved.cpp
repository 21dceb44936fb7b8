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

// Damaged data ends the decoding quietly: the caller shows nothing.
void stopQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors between setjmp and longjmp: the
// buffers belong to the caller and are sized before any row is read.
bool decodeInto(MemoryReader& reader, int halvings, Image& out, std::vector<std::uint8_t>& rows) {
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
    out =
        Image::blank(halvedSide(static_cast<int>(width), halvings), halvedSide(static_cast<int>(height), halvings), 4);
    const png_uint_32 block = 1u << halvings;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    rows.resize(rowBytes * block);
    auto row = [&](png_uint_32 i) { return rows.data() + i * rowBytes; };
    for (png_uint_32 y = 0; y < height; y += block) {
        png_uint_32 count = std::min(block, height - y);
        for (png_uint_32 i = 0; i < count; ++i) {
            png_read_row(png, row(i), nullptr);
            premultiplyPixels(row(i), width);
        }
        // Level by level, as halving the whole picture again and again
        // would: at each, the last row of an odd count counts twice. Row i
        // is written once rows 2i and 2i + 1 are read, and none after it
        // is needed any more.
        int levelWidth = static_cast<int>(width);
        for (int level = 0; level < halvings; ++level) {
            const png_uint_32 halves = (count + 1) / 2;
            for (png_uint_32 i = 0; i < halves; ++i)
                halveRows(row(2 * i), row(std::min(2 * i + 1, count - 1)), levelWidth, row(i));
            count = halves;
            levelWidth = (levelWidth + 1) / 2;
        }
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y >> halvings) * out.rowBytes(), row(0),
                    out.rowBytes());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

Image decodePngHalved(const std::uint8_t* data, std::size_t size, int halvings) {
    if (halvings < 1 || halvings > 3) return {};
    // readPngSize holds the size to the image limits and the data to enough
    // bytes for its rows, before any buffer is sized from the header.
    int width = 0, height = 0;
    if (!isPlainPng(data, size) || !readPngSize(data, size, width, height)) return {};
    MemoryReader reader{data, size, 0};
    Image out;
    std::vector<std::uint8_t> rows;
    if (!decodeInto(reader, halvings, out, rows)) return {};
    return out;
}

} // namespace eng
