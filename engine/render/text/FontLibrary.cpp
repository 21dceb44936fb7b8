#include "engine/render/text/FontLibrary.h"

#include "engine/storage/FileUtils.h"

namespace eng {
namespace {
const char* const kFontFolder = "fonts/";
}

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

void FontLibrary::reset() {
    mapLoaded_ = false;
    map_ = FontMap();
    faces_.clear();
}

void FontLibrary::loadMapOnce() {
    if (mapLoaded_) return;
    mapLoaded_ = true;
    map_ = FontMap::parse(FileUtils::instance().getStringFromFile(std::string(kFontFolder) + "fontmap.txt"));
}

std::shared_ptr<FontFace> FontLibrary::face(const std::string& file) {
    if (file.empty()) return nullptr;
    const auto it = faces_.find(file);
    if (it != faces_.end()) return it->second;
    const std::string name = kFontFolder + file;
    auto opened = FontFace::openMemory(FileUtils::instance().getFileData(name), name);
    faces_[file] = opened;
    return opened;
}

FontSet FontLibrary::fontsFor(const std::string& name) {
    loadMapOnce();
    FontSet set;
    set.fallback = face(map_.fallbackFile());
    set.primary = face(map_.fileFor(name));
    if (!set.primary) set.primary = set.fallback;
    if (set.primary == set.fallback) set.fallback = nullptr;
    return set;
}

} // namespace eng
