#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The largest picture the decoders accept. The game's own pictures and its
// saved screenshots are 640 x 960; anything far beyond that is a forged or
// foreign file, and on a phone a few hundred megabytes of pixels (plus the
// premultiplied copy made for the texture) end the process.
constexpr int kMaxImageSide = 4096;
constexpr std::size_t kMaxImagePixels = 16u * 1024u * 1024u;

inline bool withinImageLimits(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= static_cast<std::size_t>(kMaxImageSide) &&
           height <= static_cast<std::size_t>(kMaxImageSide) && width * height <= kMaxImagePixels;
}

// A decoded picture in memory: rows top to bottom, 8 bits a channel,
// 3 (RGB) or 4 (RGBA, straight alpha) channels. Empty when decoding failed.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * channels; }
    const std::uint8_t* pixel(int x, int y) const { return pixels.data() + y * rowBytes() + x * channels; }

    static Image blank(int width, int height, int channels);
};

// Copies with the channel count changed: RGB gets opaque alpha, RGBA loses it.
Image toRGBA(const Image& src);
Image toRGB(const Image& src);
// The same, reusing the picture's own memory (no second copy of it).
Image toRGB(Image&& src);
// RGB to RGBA with opaque alpha within the picture's own buffer (grown
// when its capacity is short); anything else is left as it is.
void widenToRGBA(Image& img);
// RGBA with the colour multiplied by alpha (RGB gets opaque alpha), as
// textures hold pictures. Empty for an empty or malformed image.
Image premultipliedRGBA(const Image& src);
// The same in the picture's own memory: no second buffer to allocate and
// fault in (RGB is widened to RGBA in place, from the last pixel back).
Image premultipliedRGBA(Image&& src);
// The row helpers of both: `count` straight RGBA pixels multiplied by
// their alpha in place, and a row of `width` premultiplied pixels over
// another made into (width + 1) / 2 pixels, each the mean of a 2 x 2 block.
void premultiplyPixels(std::uint8_t* rgba, std::size_t count);
void halveRows(const std::uint8_t* top, const std::uint8_t* bottom, int width, std::uint8_t* out);
// Premultiplied RGBA at half the width and height, rounded up: each pixel
// the mean of a 2 x 2 block (the last column or row of an odd side counts
// twice). Empty for anything but a well-formed 4-channel image.
Image halvedRGBA(const Image& src);
// The same `halvings` times over (src itself for none), and the side a
// picture has after as many halvings, each rounding up.
Image halvedRGBA(Image src, int halvings);
constexpr int halvedSide(int side, int halvings) {
    return halvings <= 0 ? side : static_cast<int>((static_cast<long long>(side) + (1LL << halvings) - 1) >> halvings);
}

} // namespace eng
