// Driver scripts are typed by people; a bad line is an error, never a crash.
#include "engine/platform/driver/Script.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::script::ParseError error;
    eng::script::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
