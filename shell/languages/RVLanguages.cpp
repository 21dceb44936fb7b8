#include "shell/languages/RVLanguages.h"

#include "engine/platform/Device.h"
#include "engine/storage/FileUtils.h"
#include "shell/languages/LanguageFileParser.h"

namespace RVSupports {

RVLanguages* RVLanguages::curLanguages() {
    static RVLanguages* instance = [] {
        auto* l = new RVLanguages();
        l->initCurLanguage();
        return l;
    }();
    return instance;
}

void RVLanguages::initCurLanguage() {
    eng::Language lang = eng::Device::currentLanguage();
    language_ = static_cast<int>(lang);
    const char* file = lang == eng::Language::Japanese ? "jp.txt" : "en.txt";
    strings_ = parseLanguageFile(eng::FileUtils::instance().getStringFromFile(file));
}

std::string RVLanguages::valueForString(const std::string& key) const {
    auto it = strings_.find(key);
    if (it == strings_.end() || it->second.empty()) return key;
    return it->second;
}

void RVLanguages::resetCurrentLanguage() {
    strings_.clear();
    initCurLanguage();
}

} // namespace RVSupports
