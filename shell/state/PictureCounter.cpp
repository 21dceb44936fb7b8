/*
 * Reads and advances the stored picture number. advance() starts from next(), so an out-of-range
 * value moves on to 1, while kMax stays kMax.
 */
#include "shell/state/PictureCounter.h"

#include "engine/storage/SettingsStore.h"

namespace PictureCounter {

int next() {
    const int n = eng::SettingsStore::instance().getIntegerForKey(kKey, 0);
    return n < 0 || n > kMax ? 0 : n;
}

bool advance() {
    auto& settings = eng::SettingsStore::instance();
    const int n = next();
    settings.setIntegerForKey(kKey, n < kMax ? n + 1 : kMax);
    return settings.flush();
}

} // namespace PictureCounter
