#pragma once

#include "Pictures.h"

#include <string>
#include <vector>

namespace sheet {

// Tiles on a checkerboard (so transparency shows), each picture scaled to
// fit in tiles of `tile` pixels and named underneath with its pixel size.
// Writes one PNG.
void writeSheet(const std::string& title, const std::vector<const Picture*>& pictures, const std::string& path,
                int tile = 150);

} // namespace sheet
