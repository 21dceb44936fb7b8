#include "engine/storage/SettingsStore.h"

#include "engine/base/Problems.h"
#include "engine/base/Printable.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace eng {

namespace {

std::string settingsPath() { return FileUtils::instance().getWritablePath() + SettingsStore::kFileName; }

// Moves a file that does not parse out of the way under a name no other file
// has, so that what is left of the player's settings can still be looked at.
// False when it could not be moved.
bool keepAside(const std::string& path, std::string& keptAs, std::string& why) {
    constexpr int kNames = 100;
    for (int i = 1; i <= kNames; ++i) {
        keptAs = path + SettingsStore::kDamagedSuffix + (i == 1 ? "" : "-" + std::to_string(i));
        struct stat info {};
        if (::lstat(keptAs.c_str(), &info) == 0) continue;
        if (errno == ENOENT && std::rename(path.c_str(), keptAs.c_str()) == 0) return true;
        why = std::strerror(errno);
        return false;
    }
    why = "no free name beside it";
    return false;
}

} // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

void SettingsStore::loadIfNeeded() {
    if (loaded_ && !unreadable_) return;
    if (!loaded_) {
        loaded_ = true;
        dirty_ = false;
    }
    std::string text;
    if (FileUtils::instance().readString(settingsPath(), text) == FileUtils::ReadResult::Unreadable) {
        unreadable_ = true; // tried again on the next access
        return;
    }
    unreadable_ = false;
    const std::optional<settings::Values> read = settings::parse(text);
    if (!read && !text.empty()) {
        const std::string path = settingsPath();
        std::string keptAs, why;
        if (keepAside(path, keptAs, why)) {
            reportProblem("settings file " + printable(path) + " does not parse: kept as " + printable(keptAs) +
                          ", the settings start from their defaults");
        } else {
            damagedInPlace_ = true;
            reportProblem("settings file " + printable(path) + " does not parse and could not be kept aside (" + why +
                          "): it stays, the settings start from their defaults and are not saved");
        }
    }
    // Values set while the file could not be read win over the file's.
    for (const auto& [key, value] : read.value_or(settings::Values{})) values_.try_emplace(key, value);
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    if (!settings::isValidKey(key)) return;
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    // try_emplace leaves an existing entry as it was, so storing 5 over 5 does not mark the map
    // dirty and costs no write.
    auto [it, inserted] = values_.try_emplace(key, value);
    if (inserted || it->second != value) {
        it->second = value;
        dirty_ = true;
    }
}

bool SettingsStore::flush() {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    // Writing now would replace values that are there but unread.
    if (unreadable_) {
        reportProblem("could not save " + printable(settingsPath()) + ": the file there cannot be read, so it is kept");
        return false;
    }
    if (damagedInPlace_) return false; // said once, as it was read
    if (!dirty_) return true;
    const std::string path = settingsPath();
    std::string why;
    if (!writeFileAtomically(path, settings::format(values_), &why)) {
        // The game carries on with the values in memory; say so each time.
        reportProblem("could not save " + printable(path) + ": " + why);
        return false;
    }
    dirty_ = false;
    return true;
}

void SettingsStore::applyOverride(const std::string& key, int value) {
    // Both calls lock the mutex themselves, so it must not be held here.
    setIntegerForKey(key, value);
    flush();
}

bool SettingsStore::applyOverride(const std::string& assignment) {
    std::size_t eq = assignment.find('=');
    if (eq == std::string::npos) return false;
    std::string key = assignment.substr(0, eq);
    std::optional<int> value = settings::parseInt(std::string_view(assignment).substr(eq + 1));
    if (!settings::isValidKey(key) || !value) return false;
    applyOverride(key, *value);
    return true;
}

void SettingsStore::reset() {
    std::lock_guard lock(mutex_);
    values_.clear();
    loaded_ = false;
    unreadable_ = false;
    damagedInPlace_ = false;
    dirty_ = false;
}

} // namespace eng
