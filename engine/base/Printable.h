#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Outside text made fit for a one-line message: control characters and
// bytes that are not valid UTF-8 are shown as \xNN (a tab as \t, a
// backslash as \\), and text longer than `limit` bytes is cut, the cut
// saying how long the whole was ("abc... (100000 bytes)").
std::string printable(std::string_view text, std::size_t limit = 120);

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

} // namespace eng
