/*
 * Works out the number of the next album picture from two sources, the settings value and the file
 * names in the writable folder, and takes the larger. Both are read afresh on every call and
 * nothing is cached, so files added or removed between calls count at once.
 */
#include "shell/state/PictureCounter.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace PictureCounter {
namespace {

// "12.png" -> 12; the names the game writes only (no sign, no leading zero).
std::optional<int> pictureNumber(const std::string& name) {
    constexpr std::size_t kSuffix = 4; // ".png"
    if (name.size() <= kSuffix || name.compare(name.size() - kSuffix, kSuffix, ".png") != 0) return std::nullopt;
    const std::string digits = name.substr(0, name.size() - kSuffix);
    // Seven digits at most keep n below 10,000,000, so the loop cannot overflow an int. "007.png"
    // is refused, "0.png" passes.
    if (digits.size() > 7 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n < kMax ? std::optional<int>(n) : std::nullopt;
}

int stored() {
    const int n = eng::SettingsStore::instance().getIntegerForKey(kKey, 0);
    return n < 0 || n > kMax ? 0 : n;
}

int pastHighestOnDisk() {
    const std::vector<int> numbers = onDisk();
    return numbers.empty() ? 0 : numbers.front() + 1;
}

} // namespace

std::vector<int> onDisk() {
    std::vector<int> numbers;
    for (const std::string& name : eng::FileUtils::instance().writableFolderNames())
        if (const std::optional<int> n = pictureNumber(name)) numbers.push_back(*n);
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    return numbers;
}

int next() { return std::max(stored(), pastHighestOnDisk()); }

// With 4 stored and 6.png the highest on disk, this stores max(5, 7) = 7.
bool advance() {
    auto& settings = eng::SettingsStore::instance();
    // The picture just saved is on disk, so past it too.
    settings.setIntegerForKey(kKey, std::min(kMax, std::max(stored() + 1, pastHighestOnDisk())));
    return settings.flush();
}

} // namespace PictureCounter
