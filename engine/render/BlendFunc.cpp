/*
 * Accepts zero, one and the unbroken range 0x0300 to 0x0308.
 */
#include "engine/render/BlendFunc.h"

namespace eng::blend {

bool isValidFactor(std::uint32_t f) { return f == kZero || f == kOne || (f >= kSrcColor && f <= kSrcAlphaSaturate); }

} // namespace eng::blend
