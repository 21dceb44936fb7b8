#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

// The font table of the resource folder: one NAME=FILE a line, FILE being
// relative to the fonts folder; the name "*" is the fallback, used for
// names not in the table and for glyphs a mapped font lacks.
class FontMap {
public:
    static FontMap parse(std::string_view text);
    // An unreadable file gives an empty map.
    static FontMap load(const std::string& path);

    // File mapped to name, or the fallback file for unknown names; empty when neither exists.
    std::string fileFor(const std::string& name) const;
    std::string fallbackFile() const;
    bool empty() const { return files_.empty(); }

private:
    std::map<std::string, std::string, std::less<>> files_;
};

} // namespace eng
