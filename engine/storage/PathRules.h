#pragma once

#include <string>

namespace eng::paths {

// Lexical rules only: nothing is resolved on disk, so a folder reached
// through a symbolic link keeps working.

// root + relative, normalised; "" when relative is empty, absolute, holds a
// NUL, names the root itself or climbs out of it with "..".
std::string joinInside(const std::string& root, const std::string& relative);

// True when absolute, once normalised, names something strictly inside root.
bool liesInside(const std::string& root, const std::string& absolute);

// Absolute and normalised, with exactly one trailing '/'.
std::string asFolder(const std::string& dir);

} // namespace eng::paths
