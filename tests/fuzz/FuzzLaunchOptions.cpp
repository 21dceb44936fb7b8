// Launch options come from whoever starts the game: the bytes, split at
// each NUL into arguments, parse or give one message, which is printable and
// short whatever the arguments were.
#include "engine/base/Printable.h"
#include "engine/platform/LaunchOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    std::string error;
    if (!eng::parseLaunchOptions(args, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
        // Every echoed value is cut to 120 bytes and escaped (4 per byte at
        // most): two of them and the text around stay well under a kilobyte.
        if (error.size() > 1200) __builtin_trap();
    }
    const std::string shown = eng::printable(std::string(reinterpret_cast<const char*>(data), size));
    if (!eng::isValidUtf8(shown) || shown.size() > 120 * 4 + 40) __builtin_trap();
    return 0;
}
