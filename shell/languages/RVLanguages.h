#pragma once

#include <map>
#include <string>

namespace RVSupports {

// The string table of the device language, read once at the first lookup.
class RVLanguages {
public:
    static RVLanguages* curLanguages();

    void initCurLanguage();
    // The stored text, or the key itself when it is absent or empty, so that
    // keys can stand in for their text.
    std::string valueForString(const std::string& key) const;
    void resetCurrentLanguage();

    int language() const { return language_; }
    const std::map<std::string, std::string>& strings() const { return strings_; }

private:
    RVLanguages() = default;
    int language_ = 0;
    std::map<std::string, std::string> strings_;
};

} // namespace RVSupports
