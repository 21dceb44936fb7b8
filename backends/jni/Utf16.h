#pragma once

#include <string>

namespace jnibridge {

// UTF-8 as UTF-16 for NewString. NewStringUTF wants modified UTF-8 and
// aborts (CheckJNI) or garbles on a four-byte sequence or a stray byte, so
// strings never go to Java that way. Malformed input becomes U+FFFD.
std::u16string utf8ToUtf16(const std::string& utf8);

} // namespace jnibridge
