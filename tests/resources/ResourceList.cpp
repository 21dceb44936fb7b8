/*
 * Sorts the names in a text list into four vectors, reading line by line while the latest title
 * decides where names go. loadResourceList feeds the parser the whole file at LS_RESOURCE_LIST, a
 * path fixed at compile time, while resourceDir is looked up at run time.
 */
#include "ResourceList.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace restest {

bool endsWith(const std::string& s, const std::string& suffix) {
    // The length test comes first because the subtraction would wrap round for a string shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

ResourceList parseResourceList(const std::string& text) {
    ResourceList list;
    // Names that come before any title count as files.
    enum class Section { Files, UiFrames, StampFrames, Fonts, Notes } section = Section::Files;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // This must precede the title test: such a line also starts with "# " and would switch the
        // section to Notes, dropping the names after it.
        if (line.rfind("#  -", 0) == 0) continue; // a note inside a section
        if (line.rfind("# ", 0) == 0) {
            const std::string title = line.substr(2);
            if (title.rfind("sprite frames", 0) == 0) section = Section::UiFrames;
            else if (title.rfind("frames in", 0) == 0) section = Section::StampFrames;
            else if (title == "fonts") section = Section::Fonts;
            else if (title == "sounds" || (title[0] >= '0' && title[0] <= '9')) section = Section::Files;
            else section = Section::Notes; // ambiguities, counts, the header
            continue;
        }
        // A '#' without a space after it leaves the section unchanged.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name;
        if (!(words >> name)) continue;
        switch (section) {
        case Section::Files: list.files.push_back(name); break;
        case Section::UiFrames: list.uiFrames.push_back(name); break;
        case Section::StampFrames: list.stampFrames.push_back(name); break;
        case Section::Fonts: list.fonts.push_back(name); break;
        case Section::Notes: break;
        }
    }
    return list;
}

bool loadResourceList(ResourceList& out) {
    std::ifstream f(LS_RESOURCE_LIST);
    // On failure the caller's list is left untouched.
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    out = parseResourceList(ss.str());
    return true;
}

std::filesystem::path resourceDir() {
    const char* dir = std::getenv("LS_RESOURCE_DIR");
    // The fallback is relative to the working directory.
    return dir ? std::filesystem::path(dir) : std::filesystem::path("build/resources");
}

} // namespace restest
