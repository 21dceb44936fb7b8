/*
 * Decodes UTF-8 in one forward pass: the lead byte fixes the sequence length, its payload bits and
 * the smallest code point that length may hold, then the continuation bytes add six bits each.
 * Every branch moves on by at least one byte, so the loop ends on any input.
 */
#include "backends/jni/Utf16.h"

namespace jnibridge {
namespace {
constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

std::u16string utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes: four bytes give
    // two.
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0, min = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            // A stray continuation byte, or 0xF8 and above, costs one byte.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = 1;
        for (; j <= static_cast<std::size_t>(extra); ++j) {
            if (i + j >= n || !isContinuation(s[i + j])) break;
            cp = (cp << 6) | (s[i + j] & 0x3F);
        }
        if (j <= static_cast<std::size_t>(extra)) {
            // Truncated sequence: replace what was read, resume at the byte that broke it.
            out.push_back(kReplacement);
            // E2 82 41 gives one U+FFFD, then 'A'.
            i += j;
            continue;
        }
        i += j;
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80) and lone surrogates.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
        } else if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, giving D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace jnibridge
