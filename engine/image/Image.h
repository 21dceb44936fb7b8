#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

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

} // namespace eng
