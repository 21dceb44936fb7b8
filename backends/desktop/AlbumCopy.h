#pragma once

#include <optional>
#include <string>

namespace desktop {

// The desktop's photo album: "$XDG_PICTURES_DIR/Little Sips/", else
// "$HOME/Pictures/Little Sips/" (ends with '/'). Empty when neither gives an
// absolute folder. Either argument may be null.
std::string albumFolder(const char* xdgPicturesDir, const char* home);

// Copies the file at source into folder (created if needed) under the
// source's own name, or "name-1.png", "name-2.png"... when that is taken:
// a picture already in the album is never overwritten. The path written, or
// nothing when the copy failed (no partial file is left).
std::optional<std::string> copyIntoAlbum(const std::string& source, const std::string& folder);

} // namespace desktop
