#pragma once

#include <map>
#include <string>
#include <string_view>

namespace RVSupports {

// One entry, from its opening quote up to its semicolon, may hold at most
// this many bytes; longer entries are skipped whole.
inline constexpr std::size_t kMaxLanguageEntryBytes = 10240;

// Parses `"key" = "value";` entries. Text outside entries is skipped; an
// entry without both a key and a value is ignored; a later entry for the
// same key wins.
std::map<std::string, std::string> parseLanguageFile(std::string_view text);

} // namespace RVSupports
