#pragma once

#include <string>

namespace sheet {

// The sheet a picture belongs on, from its name: glasses, bottles, machines,
// decorations_<category>, buttons, studio, stamps, and a few more so that
// every picture is seen somewhere.
std::string familyOf(const std::string& name);

// Orders names so that numbered series run 1, 2, ... 10 and each list
// icon ("sl_") sits beside the picture it places ("zl_").
bool tileOrder(const std::string& a, const std::string& b);

} // namespace sheet
