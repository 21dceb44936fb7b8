#pragma once

#include <optional>
#include <string>

namespace eng {

// The two folders a launch needs, checked before anything starts so that a
// wrong one stops the game with a message instead of a blank window or
// saves that vanish. Each returns the one-line message when the folder
// will not do, nothing when it will.

// The resource folder must be there, be a folder and be readable.
std::optional<std::string> checkResourceFolder(const std::string& dir);

// The writable folder is created when missing; it must be a folder in
// which a file can be created.
std::optional<std::string> prepareWritableFolder(const std::string& dir);

} // namespace eng
