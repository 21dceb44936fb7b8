#pragma once

#include "engine/image/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Decoders return an empty Image for anything they cannot read (missing
// file, truncated or corrupt data, unsupported layout); they never throw.
// The picture's own channels (RGB or RGBA), or RGBA whatever the file
// holds when asked (opaque alpha added as the rows are decoded).
Image decodePng(const std::uint8_t* data, std::size_t size, bool rgba = false);
Image decodeJpeg(const std::uint8_t* data, std::size_t size, bool rgba = false);

enum class ImageFormat { Unknown, Png, Jpeg };
// The format the data's signature claims, whether or not the rest holds.
ImageFormat imageFormatOf(const std::uint8_t* data, std::size_t size);

// Picks the decoder from the data's signature, not the file name.
Image decodeImage(const std::uint8_t* data, std::size_t size, bool rgba = false);

// The pixels a texture is made of: the picture decoded, its colour
// multiplied by alpha (RGB gets opaque alpha), halved `halvings` times
// (see halvedRGBA; 1 is half the width and height, 2 a quarter). Empty
// when the data does not decode.
Image texturePixels(const std::uint8_t* data, std::size_t size, int halvings = 0);

// The size the decoder would give, from the header alone, with the
// decoder's own checks of it: false for whatever it would refuse before
// decoding. The pixels may still turn out unreadable.
bool readImageSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
bool readPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
bool readJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
Image loadImage(const std::string& path);

// True for a PNG of 8-bit RGB without a transparent colour: decoding it
// and saving the result without alpha would give the same picture. Reads
// the chunk headers only.
bool isPlainRgbPng(const std::uint8_t* data, std::size_t size);
// True for a PNG of 8-bit RGB or RGBA, not interlaced, without a
// transparent colour, gamma or colour space: the layout of saved pictures.
bool isPlainPng(const std::uint8_t* data, std::size_t size);
// Such a PNG premultiplied and halved `halvings` times (1 to 3) as
// halvedRGBA does it, 2^halvings rows at a time: a thumbnail of a
// frame-sized screenshot never holds the whole picture (8 MB at
// 1080 x 1920). Empty for any other data.
Image decodePngHalved(const std::uint8_t* data, std::size_t size, int halvings = 1);

// Writes an RGB or RGBA PNG, replacing the file atomically (a good file
// under the name stays until the new one is whole). False when the image
// is empty or the file cannot be written; nothing is left behind then.
bool savePng(const std::string& path, const Image& image);
std::vector<std::uint8_t> encodePng(const Image& image);

} // namespace eng
