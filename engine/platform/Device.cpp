/*
 * Works out the game's language: a forced code when one is set, else the first non-empty locale
 * variable, else English.
 */
#include "engine/platform/Device.h"

#include <cstdlib>

namespace eng {
namespace {
std::string& languageOverride() {
    static std::string code;
    return code;
}
} // namespace

void Device::setLanguageOverride(const std::string& code) { languageOverride() = code; }

// "ja", "ja_JP.UTF-8", "ja@…": the language part of a POSIX locale.
static bool hasLanguage(const std::string& locale, const char* code) {
    std::size_t n = std::char_traits<char>::length(code);
    if (locale.compare(0, n, code) != 0) return false;
    // The code must end there or meet a separator: "ja_JP" passes, while "jav" shares the prefix
    // but is refused.
    return locale.size() == n || locale[n] == '_' || locale[n] == '.' || locale[n] == '@';
}

Language Device::languageFromLocale(const std::string& locale) {
    if (hasLanguage(locale, "ja") || locale == "jp") return Language::Japanese;
    if (hasLanguage(locale, "en") || locale == "C" || locale == "POSIX" || locale.empty()) return Language::English;
    return Language::Other;
}

Language Device::currentLanguage() {
    if (!languageOverride().empty()) return languageFromLocale(languageOverride());
    // The first non-empty variable decides alone: LC_ALL=fr_FR gives Other even when LANG is
    // ja_JP.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return languageFromLocale(v);
    }
    return Language::English;
}

} // namespace eng
