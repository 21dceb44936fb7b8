#include "engine/image/ImageCodec.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace eng {

namespace {

struct ErrorTrap {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr cinfo) {
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    std::longjmp(trap->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

// libjpeg's errors jump back to the caller's setjmp; its warnings are dropped.
void catchErrorsIn(jpeg_decompress_struct& cinfo, ErrorTrap& trap) {
    cinfo.err = jpeg_std_error(&trap.mgr);
    trap.mgr.error_exit = onJpegError;
    trap.mgr.output_message = ignoreJpegMessage;
}

bool hasJpegSignature(const std::uint8_t* data, std::size_t size) {
    return data && size >= 4 && data[0] == 0xFF && data[1] == 0xD8;
}

// libjpeg's own working memory (a progressive file keeps every coefficient
// of the picture, 2 bytes a sample) gets the budget of the largest RGBA
// picture; beyond it libjpeg fails rather than allocate.
constexpr long kMaxDecoderMemory = static_cast<long>(kMaxImagePixels) * 4;

// Kept free of objects with destructors between setjmp and longjmp: the
// output buffer belongs to the caller.
bool decodeInto(const std::uint8_t* data, std::size_t size, Image& out, bool rgba) {
    jpeg_decompress_struct cinfo{};
    ErrorTrap trap{};
    catchErrorsIn(cinfo, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    // libjpeg pads a missing scan, so a picture that passes is filled in full.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !withinImageLimits(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
#ifdef JCS_EXTENSIONS
    // libjpeg-turbo writes the opaque alpha itself: no widening pass after.
    if (rgba) cinfo.out_color_space = JCS_EXT_RGBA;
    else cinfo.out_color_space = JCS_RGB;
#else
    cinfo.out_color_space = JCS_RGB;
    rgba = false;
#endif
    jpeg_start_decompress(&cinfo);
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    out.channels = rgba ? 4 : 3;
    out.pixels.resize(out.rowBytes() * out.height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.pixels.data() + cinfo.output_scanline * out.rowBytes();
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break; // truncated: rest stays black
    }
    if (rgba) {
        // Rows never read stay black, as in RGB: opaque, not clear.
        for (std::size_t at = static_cast<std::size_t>(cinfo.output_scanline) * out.rowBytes() + 3;
             at < out.pixels.size(); at += 4)
            out.pixels[at] = 255;
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool headerInto(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    jpeg_decompress_struct cinfo{};
    ErrorTrap trap{};
    catchErrorsIn(cinfo, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    const bool ok =
        jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK && withinImageLimits(cinfo.image_width, cinfo.image_height);
    if (ok) {
        width = static_cast<int>(cinfo.image_width);
        height = static_cast<int>(cinfo.image_height);
    }
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

} // namespace

bool readJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    if (!hasJpegSignature(data, size)) return false;
    return headerInto(data, size, width, height);
}

Image decodeJpeg(const std::uint8_t* data, std::size_t size, bool rgba) {
    Image out;
    if (!hasJpegSignature(data, size)) return out;
    if (!decodeInto(data, size, out, rgba)) return Image{};
    if (rgba) widenToRGBA(out); // a libjpeg without RGBA output
    return out;
}

} // namespace eng
