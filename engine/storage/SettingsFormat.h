#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng::settings {

// The settings file, plain text, every line ending in '\n':
//
//   littlesips-settings 1
//   CAKE_PICTURE=5
//   end 1
//
// a header, one KEY=VALUE line per key (sorted, VALUE a decimal int) and an
// end line with the number of entries. A file without its end line was cut
// short; one with anything malformed, a duplicate key or a wrong count is
// corrupt. Either reads as nothing at all rather than as part of the data.

using Values = std::map<std::string, int>;

// 1..128 printable ASCII characters, no '=' and no space.
bool isValidKey(std::string_view key);

std::optional<int> parseInt(std::string_view text);

// nullopt when the text is not a complete, well-formed settings file.
std::optional<Values> parse(std::string_view text);

// Keys that fail isValidKey are left out.
std::string format(const Values& values);

} // namespace eng::settings
