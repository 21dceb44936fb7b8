// Pictures may be missing, cut short or not pictures at all.
#include "engine/image/ImageCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::decodeImage(data, size);
    eng::decodePng(data, size);
    eng::decodeJpeg(data, size);
    eng::texturePixels(data, size);
    eng::texturePixels(data, size, 1);
    eng::texturePixels(data, size, 2);
    return 0;
}
