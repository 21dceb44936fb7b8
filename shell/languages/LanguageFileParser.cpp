#include "shell/languages/LanguageFileParser.h"

#include <vector>

namespace RVSupports {

std::map<std::string, std::string> parseLanguageFile(std::string_view text) {
    std::map<std::string, std::string> strings;
    const std::size_t len = text.size();
    std::size_t pos = 0;
    while (pos < len) {
        // 1. Just past the next quote; stop when there is none or it ends the text.
        std::size_t quote = text.find('"', pos);
        if (quote == std::string_view::npos || quote + 1 >= len) break;
        pos = quote + 1;
        // 2. A quote followed by a semicolon closes nothing worth reading.
        if (text[pos] == ';') {
            ++pos;
            continue;
        }
        // 3. The entry runs to the next semicolon or the end of the text.
        std::size_t semi = text.find(';', pos);
        std::size_t end = semi == std::string_view::npos ? len : semi;
        std::string_view entry = text.substr(pos, end - pos);
        pos = semi == std::string_view::npos ? len : semi + 1;
        // The opening quote counts towards the entry's size.
        if (entry.size() + 1 > kMaxLanguageEntryBytes) continue;
        // 4. Pieces between quotes: key, the " = " part, value.
        std::vector<std::string_view> pieces;
        std::size_t start = 0;
        while (pieces.size() < 3) {
            std::size_t q = entry.find('"', start);
            pieces.push_back(entry.substr(start, q == std::string_view::npos ? std::string_view::npos : q - start));
            if (q == std::string_view::npos) break;
            start = q + 1;
        }
        if (pieces.size() == 3 && !pieces[0].empty()) strings[std::string(pieces[0])] = std::string(pieces[2]);
    }
    return strings;
}

} // namespace RVSupports
