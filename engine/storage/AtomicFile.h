#pragma once

#include <string>
#include <string_view>

namespace eng {

// Replaces the file at path by bytes so that, whatever happens meanwhile,
// the path holds either the old content or the new one: the bytes go to a
// new temporary file beside it (path + ".XXXXXX", unique to this call), are
// synced to disk, and the temporary file is renamed over the path. False,
// with the old file untouched and no temporary file left, when any step
// fails; then `why`, when given, says what went wrong ("No space left on
// device").
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* why = nullptr);

} // namespace eng
