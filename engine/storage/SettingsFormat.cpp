/*
 * Converts between a map of integers and the text of a settings file. parse takes the text line by
 * line and gives up at the first fault, returning values only once the end line has confirmed
 * their number. format writes the same layout, and both share isValidKey, so written keys can be
 * read back.
 */
#include "engine/storage/SettingsFormat.h"

#include <charconv>

namespace eng::settings {

namespace {

constexpr std::string_view kHeader = "littlesips-settings 1";
constexpr std::string_view kEnd = "end ";
constexpr std::size_t kMaxKeyLength = 128;

// Splits off the next '\n'-terminated line; false when none is left.
bool nextLine(std::string_view& text, std::string_view& line) {
    std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return false;
    line = text.substr(0, nl);
    text.remove_prefix(nl + 1);
    return true;
}

} // namespace

bool isValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    for (char c : key) {
        // Bytes above 127 fail whether char is signed (negative, so below ' ') or unsigned (above
        // '~').
        if (c <= ' ' || c > '~' || c == '=') return false;
    }
    return true;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters ("5x") leave ptr short of end, and a number too large for int sets ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<Values> parse(std::string_view text) {
    std::string_view line;
    if (!nextLine(text, line) || line != kHeader) return std::nullopt;
    Values values;
    while (nextLine(text, line)) {
        // No key can be mistaken for this line, because keys hold no space.
        if (line.substr(0, kEnd.size()) == kEnd) {
            std::optional<int> count = parseInt(line.substr(kEnd.size()));
            if (!text.empty() || !count || *count < 0 || static_cast<std::size_t>(*count) != values.size())
                return std::nullopt;
            return values;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        std::string_view key = line.substr(0, eq);
        // Split at the first '=', so "A=1=2" fails here on "1=2".
        std::optional<int> value = parseInt(line.substr(eq + 1));
        if (!isValidKey(key) || !value) return std::nullopt;
        if (!values.emplace(std::string(key), *value).second) return std::nullopt;
    }
    return std::nullopt;
}

std::string format(const Values& values) {
    std::string out(kHeader);
    out += '\n';
    std::size_t count = 0;
    for (const auto& [key, value] : values) {
        if (!isValidKey(key)) continue;
        out += key;
        out += '=';
        out += std::to_string(value);
        out += '\n';
        // Counts only the lines written; counting skipped keys would make parse reject the file.
        ++count;
    }
    out += kEnd;
    out += std::to_string(count);
    out += '\n';
    return out;
}

} // namespace eng::settings
