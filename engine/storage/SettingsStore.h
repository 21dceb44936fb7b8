#pragma once

#include <map>
#include <mutex>
#include <string>

namespace eng {

// Integers by key, kept across runs in "<writable folder>settings.txt"
// (format in SettingsFormat.h). The file is read on first use; changes stay
// in memory until flush(), which replaces the file atomically, so a crash
// during a flush leaves the previous file intact. A missing or empty file
// reads as empty. So does a truncated or corrupt one, which is first kept
// aside as "settings.txt.damaged" (or "settings.txt.damaged-2", -3...,
// never replacing an older one), with one line saying so; where it cannot
// be moved, it stays and is never overwritten (flush() fails). A file that
// is there but cannot be read (permissions, I/O error) is never
// overwritten either: it is read again on each access, flush() fails
// meanwhile, and values set meanwhile stay in memory and win over the
// file's once it reads.
class SettingsStore {
public:
    static SettingsStore& instance();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    // Keys are 1..128 printable ASCII characters without '=' or spaces;
    // other keys cannot be stored and are ignored.
    void setIntegerForKey(const std::string& key, int value);
    // Writes pending changes. False when the file could not be written (the
    // changes stay pending and the old file stays as it was).
    bool flush();

    // --setting KEY=VALUE: stores and flushes before launch.
    void applyOverride(const std::string& key, int value);
    // Parses "KEY=VALUE" (VALUE a decimal int) and applies it; false and no
    // change when it is malformed.
    bool applyOverride(const std::string& assignment);

    // Forgets everything in memory; the next access reads the file again from
    // the current writable folder. For tests.
    void reset();

    static constexpr const char* kFileName = "settings.txt";
    static constexpr const char* kDamagedSuffix = ".damaged";

private:
    SettingsStore() = default;
    void loadIfNeeded();

    std::mutex mutex_;
    std::map<std::string, int> values_;
    bool loaded_ = false;
    bool unreadable_ = false;
    bool damagedInPlace_ = false; // a corrupt file that could not be kept aside
    bool dirty_ = false;
};

} // namespace eng
