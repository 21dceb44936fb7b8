#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Where the game's files live: the packaged resource folder (read only) and
// the writable folder (saved pictures, settings).
//
// Names are resolved with fixed rules so that no caller can reach outside
// those two folders:
//  - a relative name is taken inside the resource folder; a name whose ".."
//    components would climb out of it is refused;
//  - an absolute name is accepted only when it lies inside the writable or
//    the resource folder (the game loads its saved pictures by writable path
//    + "4.png"; a path already resolved by this class resolves to itself).
// A refused name resolves to "" and reads as missing.
class FileUtils {
public:
    static FileUtils& instance();

    // Resource folder. Unless set here, LS_RESOURCE_DIR names it, else
    // "<dir of the executable>/resources", else "<dir of the executable>/../resources".
    // An empty dir goes back to that default.
    void setResourceRoot(const std::string& dir);
    std::string resourceRoot() const; // absolute, ends with '/'

    // Absolute path of a resource name under the rules above; "" when refused.
    // The file need not exist.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file; empty when it is missing, unreadable or refused.
    std::vector<unsigned char> getFileData(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    // Like getStringFromFile, telling a file that is not there (or not a
    // regular file, or refused) from one that is there but could not be read
    // (permissions, I/O error, link loop).
    enum class ReadResult { Read, Missing, Unreadable };
    ReadResult readString(const std::string& name, std::string& out) const;

    // Writable folder, created on first use; always ends with '/'.
    // Desktop default: $XDG_DATA_HOME/littlesips/, else ~/.local/share/littlesips/;
    // setting an empty dir goes back to it.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);
    // The names of everything in the writable folder, files and folders
    // alike, in no order; empty when it cannot be listed.
    std::vector<std::string> writableFolderNames() const;

    // Whether a missing resource should raise an alert. Only stored: the
    // desktop build never shows one.
    void setPopupNotify(bool on);
    bool isPopupNotify() const;

    // Told the resource-relative name of every resource resolved, from the
    // thread that resolves it (the web build checks its packages against
    // what each scene asks for). An empty function stops it.
    using ResolveObserver = std::function<void(const std::string& name)>;
    void setResolveObserver(ResolveObserver observer);

private:
    FileUtils() = default;
    std::string resourceRootLocked() const;
    std::string writableRootLocked() const;

    mutable std::mutex mutex_;
    mutable std::string resourceRoot_;
    mutable std::string writableRoot_;
    mutable bool writableCreated_ = false;
    bool popupNotify_ = true;
    ResolveObserver observer_;
};

} // namespace eng
