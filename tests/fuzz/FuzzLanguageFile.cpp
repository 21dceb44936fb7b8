// The language file parser takes whatever bytes the packaged file holds.
#include "shell/languages/LanguageFileParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto table = RVSupports::parseLanguageFile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : table) {
        // Neither part may carry the characters that delimit entries.
        if (key.empty() || key.find('"') != std::string::npos || key.find(';') != std::string::npos) __builtin_trap();
        if (value.find('"') != std::string::npos || value.find(';') != std::string::npos) __builtin_trap();
    }
    return 0;
}
