/*
 * Turns a font name into the faces to draw it with. fontsFor loads the font map on first use, then
 * asks face for the fallback and the mapped file. Both the map and the faces, failed ones
 * included, are cached until reset, so a problem is reported once and not at every layout.
 */
#include "engine/render/text/FontLibrary.h"

#include "engine/base/Printable.h"
#include "engine/base/Problems.h"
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
    // Set before reading, so a missing or broken map is not read and reported again on the next
    // call.
    mapLoaded_ = true;
    const std::string name = std::string(kFontFolder) + "fontmap.txt";
    std::string text;
    const FileUtils::ReadResult read = FileUtils::instance().readString(name, text);
    map_ = FontMap::parse(text);
    if (read == FileUtils::ReadResult::Missing) reportProblem("font map " + name + ": missing");
    else if (read == FileUtils::ReadResult::Unreadable) reportProblem("font map " + name + ": cannot be read");
    else if (map_.empty()) reportProblem("font map " + name + ": no NAME=FILE line");
    else if (map_.fallbackFile().empty()) reportProblem("font map " + name + ": no fallback line (*=FILE)");
}

std::shared_ptr<FontFace> FontLibrary::face(const std::string& file) {
    if (file.empty()) return nullptr;
    const auto it = faces_.find(file);
    if (it != faces_.end()) return it->second;
    const std::string name = kFontFolder + file;
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    auto opened = path.empty() ? nullptr : FontFace::openFile(path);
    faces_[file] = opened;
    // Once per file: a failed face is remembered as null.
    if (!opened) {
        // The file is read here only to find the reason for the report. The tests run from the
        // most basic cause to the last one left, bytes that FreeType refuses.
        std::string bytes;
        const FileUtils::ReadResult read = FileUtils::instance().readString(name, bytes);
        const char* why = path.empty()                                ? "outside the game's folders"
                          : read == FileUtils::ReadResult::Missing    ? "missing"
                          : read == FileUtils::ReadResult::Unreadable ? "cannot be read"
                          : bytes.empty()                             ? "empty file"
                                                                      : "not a scalable font FreeType can read";
        reportProblem("font " + printable(name) + ": " + why);
    }
    return opened;
}

FontSet FontLibrary::fontsFor(const std::string& name) {
    loadMapOnce();
    FontSet set;
    set.fallback = face(map_.fallbackFile());
    set.primary = face(map_.fileFor(name));
    // An unreadable mapped font hands its place to the fallback. Since face returns the same
    // pointer for the same file, the next line then drops the duplicate, and a missing glyph is
    // not looked up twice in one face.
    if (!set.primary) set.primary = set.fallback;
    if (set.primary == set.fallback) set.fallback = nullptr;
    return set;
}

} // namespace eng
