// The settings file reader: any bytes must parse or be refused without
// fault, and whatever parses must survive being written and read again.
#include "engine/storage/SettingsFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto values = eng::settings::parse(text);
    if (values) {
        auto again = eng::settings::parse(eng::settings::format(*values));
        if (!again || *again != *values) std::abort();
    }
    return 0;
}
