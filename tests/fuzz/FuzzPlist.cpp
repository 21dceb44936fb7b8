// Frame lists and other property lists come from files; any bytes must
// parse to a value or to nothing, and the geometry strings must not crash.
#include "engine/render/Plist.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::parsePlist(reinterpret_cast<const char*>(data), size);
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::Rect r;
    eng::Vec2 v;
    eng::Size s;
    eng::parsePlistRect(text, r);
    eng::parsePlistVec2(text, v);
    eng::parsePlistSize(text, s);
    return 0;
}
