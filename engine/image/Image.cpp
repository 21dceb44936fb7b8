/*
 * Converts 8-bit pictures between RGB and RGBA, multiplies colour by alpha and halves pictures by
 * averaging 2 x 2 blocks. The copying functions leave their source intact; the rvalue overloads
 * and widenToRGBA() rework its buffer, so the direction they walk it matters.
 */
#include "engine/image/Image.h"

#include <algorithm>

#include <utility>

namespace eng {

Image Image::blank(int width, int height, int channels) {
    Image img;
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return img;
    img.width = width;
    img.height = height;
    img.channels = channels;
    // The cast makes the whole product std::size_t, so it is not computed in int.
    img.pixels.assign(static_cast<std::size_t>(width) * height * channels, 0);
    return img;
}

// A source without 4 channels is read as 3 bytes a pixel, so its buffer must hold at least width *
// height * 3.
Image toRGBA(const Image& src) {
    if (src.empty() || src.channels == 4) return src;
    Image out = Image::blank(src.width, src.height, 4);
    const std::size_t n = static_cast<std::size_t>(src.width) * src.height;
    for (std::size_t i = 0; i < n; ++i) {
        out.pixels[i * 4 + 0] = src.pixels[i * 3 + 0];
        out.pixels[i * 4 + 1] = src.pixels[i * 3 + 1];
        out.pixels[i * 4 + 2] = src.pixels[i * 3 + 2];
        out.pixels[i * 4 + 3] = 255;
    }
    return out;
}

Image toRGB(const Image& src) {
    if (src.empty() || src.channels == 3) return src;
    Image out = Image::blank(src.width, src.height, 3);
    const std::size_t n = static_cast<std::size_t>(src.width) * src.height;
    for (std::size_t i = 0; i < n; ++i) {
        out.pixels[i * 3 + 0] = src.pixels[i * 4 + 0];
        out.pixels[i * 3 + 1] = src.pixels[i * 4 + 1];
        out.pixels[i * 3 + 2] = src.pixels[i * 4 + 2];
    }
    return out;
}

Image toRGB(Image&& src) {
    // A named rvalue reference is an lvalue, so this calls the copying overload, not itself.
    if (src.empty() || src.channels != 4 || src.pixels.size() < src.rowBytes() * src.height) return toRGB(src);
    const std::size_t n = static_cast<std::size_t>(src.width) * src.height;
    std::uint8_t* p = src.pixels.data();
    // Forwards, as writes never pass reads: pixel 2 moves from bytes 8..10 to 6..8.
    for (std::size_t i = 0; i < n; ++i) {
        p[i * 3 + 0] = p[i * 4 + 0];
        p[i * 3 + 1] = p[i * 4 + 1];
        p[i * 3 + 2] = p[i * 4 + 2];
    }
    Image out = std::move(src);
    out.channels = 3;
    out.pixels.resize(n * 3);
    return out;
}

void premultiplyPixels(std::uint8_t* rgba, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255) continue;
        // (c * a + 127) / 255, exact rounding without a division
        for (int c = 0; c < 3; ++c) {
            // For colour 200 and alpha 128, v is 25728, v >> 8 is 100, and 25828 >> 8 gives 100,
            // the rounded value of 100.39.
            const unsigned v = rgba[c] * a + 128;
            rgba[c] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
        }
    }
}

void halveRows(const std::uint8_t* top, const std::uint8_t* bottom, int width, std::uint8_t* out) {
    const int half = (width + 1) / 2;
    for (int x = 0; x < half; ++x) {
        // An odd width pairs the last column with itself: at width 5, x = 2 takes column 4 twice.
        // Premultiplied input keeps the colour of transparent pixels out of the mean.
        const int x0 = 2 * x * 4, x1 = std::min(2 * x + 1, width - 1) * 4;
        for (int k = 0; k < 4; ++k)
            out[x * 4 + k] =
                static_cast<std::uint8_t>((top[x0 + k] + top[x1 + k] + bottom[x0 + k] + bottom[x1 + k] + 2) / 4);
    }
}

Image premultipliedRGBA(const Image& src) {
    if (src.empty() || (src.channels != 3 && src.channels != 4) || src.pixels.size() < src.rowBytes() * src.height)
        return {};
    // Opaque alpha leaves colour unchanged, so no multiplication is needed.
    if (src.channels == 3) return toRGBA(src);
    Image out = src;
    premultiplyPixels(out.pixels.data(), static_cast<std::size_t>(out.width) * out.height);
    return out;
}

void widenToRGBA(Image& img) {
    if (img.empty() || img.channels != 3 || img.pixels.size() < img.rowBytes() * img.height) return;
    const std::size_t n = static_cast<std::size_t>(img.width) * img.height;
    img.pixels.resize(n * 4);
    // Taken after resize(), which may move the buffer.
    std::uint8_t* p = img.pixels.data();
    // Backwards, so that no pixel is overwritten before it is read.
    for (std::size_t i = n; i-- > 0;) {
        p[i * 4 + 3] = 255;
        // Channels also go last to first: pixel 1 moves from bytes 3..5 to 4..6, so writing red
        // first would destroy the green still at byte 4.
        p[i * 4 + 2] = p[i * 3 + 2];
        p[i * 4 + 1] = p[i * 3 + 1];
        p[i * 4 + 0] = p[i * 3 + 0];
    }
    img.channels = 4;
}

Image premultipliedRGBA(Image&& src) {
    if (src.empty() || (src.channels != 3 && src.channels != 4) || src.pixels.size() < src.rowBytes() * src.height)
        return {};
    Image out = std::move(src);
    if (out.channels == 3) {
        widenToRGBA(out);
        return out;
    }
    premultiplyPixels(out.pixels.data(), static_cast<std::size_t>(out.width) * out.height);
    return out;
}

Image halvedRGBA(const Image& src) {
    if (src.empty() || src.channels != 4 || src.pixels.size() < src.rowBytes() * src.height) return {};
    Image out = Image::blank((src.width + 1) / 2, (src.height + 1) / 2, 4);
    for (int y = 0; y < out.height; ++y) {
        // At height 5 the last output row has y = 2 and reads source row 4 twice.
        const int y0 = 2 * y, y1 = std::min(2 * y + 1, src.height - 1);
        halveRows(src.pixel(0, y0), src.pixel(0, y1), src.width,
                  out.pixels.data() + static_cast<std::size_t>(y) * out.rowBytes());
    }
    return out;
}

Image halvedRGBA(Image src, int halvings) {
    // Each pass rounds up, in step with halvedSide(): a side of 5 becomes 3, then 2. A picture
    // that halvedRGBA() refuses comes back empty and ends the loop.
    for (int i = 0; i < halvings && !src.empty(); ++i) src = halvedRGBA(src);
    return src;
}

} // namespace eng
