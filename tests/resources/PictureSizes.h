#pragma once

#include <optional>
#include <string>

namespace restest {

struct Size {
    int w = 0, h = 0; // pixels
};

// The pixel size of a packaged picture file or, failing that, the source
// size of a frame in one of the studio's lists. Empty when neither exists.
std::optional<Size> pictureSize(const std::string& name);

} // namespace restest
