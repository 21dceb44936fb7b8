/*
 * Parses the font table into a name-to-file map and answers lookups, with the "*" entry standing
 * in for unknown names.
 */
#include "engine/render/text/FontMap.h"

#include <fstream>
#include <sstream>

namespace eng {
namespace {

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

} // namespace

// Lines without "=", or with an empty side, are skipped, and a repeated name keeps its last file.
// The first "=" splits the line, so " Title = a=b.ttf " maps Title to "a=b.ttf". Names and files
// are copied, so text need not outlive the call.
FontMap FontMap::parse(std::string_view text) {
    FontMap map;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        const std::string_view line = trim(text.substr(0, eol));
        // Without a final newline the rest of the text was the last line, and the empty view ends
        // the loop.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = trim(line.substr(0, eq));
        const std::string_view file = trim(line.substr(eq + 1));
        if (name.empty() || file.empty()) continue;
        map.files_[std::string(name)] = std::string(file);
    }
    return map;
}

FontMap FontMap::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str());
}

std::string FontMap::fileFor(const std::string& name) const {
    const auto it = files_.find(name);
    return it != files_.end() ? it->second : fallbackFile();
}

std::string FontMap::fallbackFile() const {
    const auto it = files_.find("*");
    return it != files_.end() ? it->second : std::string{};
}

} // namespace eng
