#pragma once

#include "engine/render/text/FontFace.h"
#include "engine/render/text/FontMap.h"

#include <map>
#include <memory>
#include <string>

namespace eng {

// The faces a label draws with: glyphs come from primary, and from fallback
// when primary lacks them. Either may be null (no usable font at all).
struct FontSet {
    std::shared_ptr<FontFace> primary;
    std::shared_ptr<FontFace> fallback;
};

// Resolves font names through "fonts/fontmap.txt" of the resource folder
// and keeps each font file open once.
class FontLibrary {
public:
    static FontLibrary& instance();

    // A missing name, or one whose file cannot be read, is served by the
    // fallback entry so that text still shows.
    FontSet fontsFor(const std::string& name);

    // Forgets the map and the open faces (the resource folder changed).
    void reset();

private:
    void loadMapOnce();
    std::shared_ptr<FontFace> face(const std::string& file);

    bool mapLoaded_ = false;
    FontMap map_;
    std::map<std::string, std::shared_ptr<FontFace>> faces_; // by file; null = unreadable
};

} // namespace eng
