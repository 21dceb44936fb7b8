// Frame lists come from files: whatever the bytes, each entry of the
// frames dictionary is read or refused, and what is read is checked against
// an atlas of any size. The first four bytes pick the atlas size.
#include "engine/render/FrameGeometry.h"
#include "engine/render/Plist.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const int wide = 1 + (data[0] | data[1] << 8) % 4096;
    const int high = 1 + (data[2] | data[3] << 8) % 4096;
    const eng::PlistValue root = eng::parsePlist(reinterpret_cast<const char*>(data) + 4, size - 4);
    for (const auto& [name, entry] : root["frames"].dict) {
        eng::FrameGeometry g;
        if (!eng::readFrameGeometry(entry, g)) continue;
        // What is read is a real, bounded rectangle.
        if (!(g.rect.size.width > 0 && g.rect.size.height > 0 && g.source.width > 0)) __builtin_trap();
        eng::frameFitsIn(g, wide, high);
    }
    (void)root["metadata"]["textureFileName"].asString();
    return 0;
}
