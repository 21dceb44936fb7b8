/*
 * Writes cairo surfaces as PNG and JPEG files through libpng and libjpeg. Both writers get plain
 * RGBA bytes from straightRgba, bring them down to the channels the file needs and open the file
 * only after that. The file handle is owned by a smart pointer, so it is closed on return and when
 * an exception leaves the writer.
 */
#include "core/ImageFiles.h"

#include <png.h>
#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace resgen {
namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openForWrite(const std::string& path) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot write " + path);
    return f;
}

// Cairo stores premultiplied native-endian ARGB; files want straight RGBA.
std::vector<uint8_t> straightRgba(cairo_surface_t* surface, int& w, int& h, bool& opaque) {
    cairo_surface_flush(surface);
    w = cairo_image_surface_get_width(surface);
    h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // Holds until a pixel with alpha below 255 turns up; writePng uses it to drop the alpha
    // channel.
    opaque = true;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Divides the alpha back out, rounding to nearest: r = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. Alpha 255 needs no change, and alpha 0 would divide by zero.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            // Gives fully transparent pixels one fixed colour, so that no invisible leftovers end
            // up in the file.
            if (a == 0) r = g = b = 0;
            if (a != 255) opaque = false;
            uint8_t* o = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // A colour larger than its alpha comes out above 255; it is capped because the cast
            // alone would wrap it round to a small value.
            o[0] = static_cast<uint8_t>(r > 255 ? 255 : r);
            o[1] = static_cast<uint8_t>(g > 255 ? 255 : g);
            o[2] = static_cast<uint8_t>(b > 255 ? 255 : b);
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return rgba;
}

} // namespace

void writePng(const std::string& path, cairo_surface_t* surface) {
    int w = 0, h = 0;
    bool opaque = false;
    std::vector<uint8_t> rgba = straightRgba(surface, w, h, opaque);
    const int channels = opaque ? 3 : 4;
    if (opaque) {
        // Closes up four bytes to three in place. This works only from front to back: the write
        // position i * 3 never gets ahead of the read position i * 4. The vector keeps its old
        // length, and the row addresses below count with channels instead.
        for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
            rgba[i * 3 + 0] = rgba[i * 4 + 0];
            rgba[i * 3 + 1] = rgba[i * 4 + 1];
            rgba[i * 3 + 2] = rgba[i * 4 + 2];
        }
    }

    File f = openForWrite(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) throw std::runtime_error("libpng init failed");
    // libpng reports an error by jumping back to this point. rgba and f were made before it, so
    // the throw still cleans them up, while the libpng structs have to be freed by hand.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed on " + path);
    }
    png_init_io(png, f.get());
    png_set_compression_level(png, 9);
    // No row filters. The pictures are flat colour: filtered rows turn runs
    // into zeros that deflate codes as copies one or three bytes back, which
    // inflate makes a byte at a time, each waiting for the one before (7-9
    // ms for a 640x960 backdrop against 1.3 ms unfiltered, on a worker or,
    // when a scene's first frame needs it, on the main thread). The files
    // come out about as small in all (within 1%).
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, w, h, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * w * channels]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void writeJpg(const std::string& path, cairo_surface_t* surface, int quality) {
    int w = 0, h = 0;
    bool opaque = false;
    const std::vector<uint8_t> rgba = straightRgba(surface, w, h, opaque);
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
        // Blends with white in proportion to the missing alpha, and the 127 rounds the division.
        // Black at alpha 128 gives (0 + 255 * 127 + 127) / 255 = 127.
        const unsigned a = rgba[i * 4 + 3];
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = static_cast<uint8_t>((rgba[i * 4 + c] * a + 255 * (255 - a) + 127) / 255);
    }

    File f = openForWrite(path);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // Must be set before jpeg_create_compress, which already reports its own errors through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the input fields come first. Quality comes after,
    // because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which both picks the next row and ends the
    // loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(cinfo.next_scanline) * w * 3];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
}

} // namespace resgen
