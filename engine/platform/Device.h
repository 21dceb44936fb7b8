#pragma once

#include <string>

namespace eng {

enum class Language { English, Japanese, Other };

// The device language. On the desktop: the --lang choice when given, else
// LC_ALL, LC_MESSAGES or LANG (the first that is set; "ja…" is Japanese).
class Device {
public:
    static Language currentLanguage();
    static void setLanguageOverride(const std::string& code); // "en", "jp" or "" to clear
    static Language languageFromLocale(const std::string& locale);
};

} // namespace eng
