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

Language Device::languageFromLocale(const std::string& locale) {
    if (locale.rfind("ja", 0) == 0 || locale == "jp") return Language::Japanese;
    if (locale.rfind("en", 0) == 0 || locale == "C" || locale == "POSIX" || locale.empty()) return Language::English;
    return Language::Other;
}

Language Device::currentLanguage() {
    if (!languageOverride().empty()) return languageFromLocale(languageOverride());
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return languageFromLocale(v);
    }
    return Language::English;
}

} // namespace eng
