/*
 * Loads the string table for the device language and answers lookups from it. The first call of
 * curLanguages builds the single instance and fills it through initCurLanguage, which reads a
 * file, parses it, drops unreadable entries and falls back from Japanese to English when nothing
 * is left. A lookup then only searches the map.
 */
#include "shell/languages/RVLanguages.h"

#include "engine/base/Printable.h"
#include "engine/base/Problems.h"
#include "engine/platform/Device.h"
#include "engine/storage/FileUtils.h"
#include "shell/languages/LanguageFileParser.h"

namespace RVSupports {
namespace {

// The file's entries; when there are none, why says what was wrong.
std::map<std::string, std::string> readLanguageFile(const char* file, std::string& why) {
    std::string text;
    const auto read = eng::FileUtils::instance().readString(file, text);
    auto strings = parseLanguageFile(text);
    // Bytes that are not text would draw as boxes; such entries are left out.
    std::size_t notText = 0;
    // Erasing from a map invalidates the erased iterator, so the loop goes on from the one erase
    // returns and steps forward only past entries it keeps.
    for (auto it = strings.begin(); it != strings.end();) {
        if (eng::isValidUtf8(it->first) && eng::isValidUtf8(it->second)) {
            ++it;
        } else {
            it = strings.erase(it);
            ++notText;
        }
    }
    // When no entry survives, the caller reports the cause from why instead, so one bad file is
    // not reported twice.
    if (notText > 0 && !strings.empty())
        eng::reportProblem(std::string("language file ") + file + ": " + std::to_string(notText) +
                           " entries are not UTF-8 text, left out");
    if (read == eng::FileUtils::ReadResult::Missing) why = "missing";
    else if (read == eng::FileUtils::ReadResult::Unreadable) why = "cannot be read";
    else if (text.empty()) why = "empty file";
    else if (notText > 0) why = "its entries are not UTF-8 text";
    else why = "no \"key\" = \"value\"; entry";
    return strings;
}

} // namespace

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
    // Keeps the device's language even if the English file ends up being used.
    language_ = static_cast<int>(lang);
    const bool japanese = lang == eng::Language::Japanese;
    const char* file = japanese ? "jp.txt" : "en.txt";
    std::string why;
    strings_ = readLanguageFile(file, why);
    if (strings_.empty() && japanese) {
        // A broken translation still leaves the child the English hints.
        eng::reportProblem(std::string("language file ") + file + ": " + why + "; English is used instead");
        file = "en.txt";
        strings_ = readLanguageFile(file, why);
    }
    // After a fallback, file and why describe the English file, so this message names the last one
    // tried.
    if (strings_.empty())
        eng::reportProblem(std::string("language file ") + file + ": " + why + "; the keys are shown");
}

std::string RVLanguages::valueForString(const std::string& key) const {
    auto it = strings_.find(key);
    if (it == strings_.end() || it->second.empty()) return key;
    return it->second;
}

// Asks the device for its language again. The map object stays the same, but iterators and
// references to its old entries become invalid.
void RVLanguages::resetCurrentLanguage() {
    strings_.clear();
    initCurLanguage();
}

} // namespace RVSupports
