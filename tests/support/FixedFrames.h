#pragma once

#include "engine/director/Director.h"

namespace test_support {

// The game's clock in tests: n frames of 1/60 s.
inline void frames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
}
inline void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

} // namespace test_support
