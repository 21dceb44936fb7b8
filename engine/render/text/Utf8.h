#pragma once

#include <string_view>
#include <vector>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes UTF-8; each malformed, overlong or surrogate sequence becomes one
// U+FFFD so that bad text still lays out.
std::vector<char32_t> decodeUtf8(std::string_view text);

} // namespace eng
