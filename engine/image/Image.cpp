#include "engine/image/Image.h"

namespace eng {

Image Image::blank(int width, int height, int channels) {
    Image img;
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return img;
    img.width = width;
    img.height = height;
    img.channels = channels;
    img.pixels.assign(static_cast<std::size_t>(width) * height * channels, 0);
    return img;
}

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

} // namespace eng
