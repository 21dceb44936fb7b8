/*
 * Validates UTF-8 and escapes text for messages. Both public functions step through the text with
 * one sequence decoder, so what printable copies unescaped is also what isValidUtf8 accepts.
 */
#include "engine/base/Printable.h"

#include <cstdio>

namespace eng {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], 0 when there is none.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned code = 0;
    // C0 and C1 could only begin overlong forms, and leads above F4 would pass 10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2, code = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, code = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 AF decodes to 2F, below 800.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

} // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t i = 0;
    // The limit counts output bytes and is tested before each character, so the last one may
    // overshoot: at 119 of 120, a \x00 escape still goes in and makes 123.
    while (i < text.size() && out.size() < limit) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (std::size_t n = c >= 0x80 ? utf8Length(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            // Steps over the whole sequence, skipping the single-byte step below.
            i += n;
            continue;
        } else {
            // Four characters and the terminating null.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
        ++i;
    }
    // Input left over means the text was cut; the count is of input bytes, not escaped ones.
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace eng
