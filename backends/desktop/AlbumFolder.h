#pragma once

#include <string>

namespace desktop {

// The desktop's photo album: $XDG_PICTURES_DIR/Little Sips/, else
// ~/Pictures/Little Sips/.
std::string albumFolder();

// Copies a picture into the album under a name not taken yet, so nothing
// already there is overwritten. False when the copy fails.
bool copyIntoAlbum(const std::string& source);

} // namespace desktop
