/*
 * Turns file names into absolute paths under a resource folder and a writable folder, and reads
 * whole files from them. The readers resolve through fullPathForFilename first, and its "" for a
 * refused name counts as a missing file. One mutex guards both roots, the observer and the flags;
 * it is not recursive, so the helpers ending in Locked expect it held and must not call the public
 * getters.
 */
#include "engine/storage/FileUtils.h"

#include "engine/storage/PathRules.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

std::string defaultResourceRoot() {
    if (const char* env = std::getenv("LS_RESOURCE_DIR"); env && *env) return env;
    std::string dir = executableDir();
    if (dir.empty()) return "resources";
    std::error_code ec;
    if (fs::is_directory(fs::path(dir) / "resources", ec)) return dir + "/resources";
    return dir + "/../resources";
}

std::string homeDir() {
    // A relative HOME is skipped in favour of the password database; when that has no absolute
    // folder either, the caller falls back to a relative name, which asFolder makes absolute.
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') return pw->pw_dir;
    return {};
}

std::string defaultWritableRoot() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/littlesips";
    std::string home = homeDir();
    if (!home.empty()) return home + "/.local/share/littlesips";
    return "littlesips";
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

template <class Bytes>
FileUtils::ReadResult readWhole(const std::string& path, Bytes& out) {
    using Result = FileUtils::ReadResult;
    out.clear();
    if (path.empty()) return Result::Missing;
    struct stat info {};
    // ENOTDIR means that a parent in the path is not a folder, so no file can be there.
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Result::Missing : Result::Unreadable;
    // Tested before opening, since opening a FIFO for reading would block until a writer comes.
    if (!S_ISREG(info.st_mode)) return Result::Missing;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Result::Missing : Result::Unreadable;
    // The size from stat caps the read: bytes appended later are not picked up, and a file that
    // shrank from 100 to 60 bytes ends the loop early and is trimmed to 60.
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.clear();
            return Result::Unreadable;
        }
        if (n == 0) break; // shrank meanwhile
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return Result::Read;
}

template <class Bytes>
Bytes readWhole(const std::string& path) {
    Bytes out;
    readWhole(path, out);
    return out;
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    std::lock_guard lock(mutex_);
    resourceRoot_ = dir.empty() ? std::string() : paths::asFolder(dir);
}

std::string FileUtils::resourceRoot() const {
    std::lock_guard lock(mutex_);
    return resourceRootLocked();
}

std::string FileUtils::resourceRootLocked() const {
    // Kept once worked out: later changes to the environment count only after setResourceRoot is
    // given an empty dir.
    if (resourceRoot_.empty()) resourceRoot_ = paths::asFolder(defaultResourceRoot());
    return resourceRoot_;
}

std::string FileUtils::writableRootLocked() const {
    if (writableRoot_.empty()) writableRoot_ = paths::asFolder(defaultWritableRoot());
    return writableRoot_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string path;
    std::string relative;
    ResolveObserver observer;
    {
        std::lock_guard lock(mutex_);
        if (!name.empty() && name.front() == '/') {
            std::string normal = fs::path(name).lexically_normal().string();
            // Writable files return here, before the observer, which hears of resources only.
            if (paths::liesInside(writableRootLocked(), normal)) return normal;
            if (!paths::liesInside(resourceRootLocked(), normal)) return {};
            path = normal;
        } else {
            path = paths::joinInside(resourceRootLocked(), name);
        }
        const std::string& root = resourceRootLocked();
        // A refused name is "", shorter than the root, so it is returned here without being
        // reported.
        if (!observer_ || path.size() <= root.size()) return path;
        // With root "/r/", the path "/r/ui/a.png" is reported as "ui/a.png".
        relative = path.substr(root.size());
        // Copied so that setResolveObserver can replace the member during the call; a replaced
        // observer may therefore still finish a call already under way.
        observer = observer_;
    }
    // Outside the lock: the observer may resolve names itself.
    observer(relative);
    return path;
}

void FileUtils::setResolveObserver(ResolveObserver observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

bool FileUtils::isFileExist(const std::string& name) const { return isRegularFile(fullPathForFilename(name)); }

std::vector<unsigned char> FileUtils::getFileData(const std::string& name) const {
    return readWhole<std::vector<unsigned char>>(fullPathForFilename(name));
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

FileUtils::ReadResult FileUtils::readString(const std::string& name, std::string& out) const {
    return readWhole(fullPathForFilename(name), out);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(mutex_);
    std::string root = writableRootLocked();
    if (!writableCreated_) {
        std::error_code ec;
        fs::create_directories(root, ec);
        // Set only on success, so a failed creation is tried again on the next call; the path is
        // returned either way.
        writableCreated_ = !ec && fs::is_directory(root, ec);
    }
    return root;
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard lock(mutex_);
    writableRoot_ = dir.empty() ? std::string() : paths::asFolder(dir);
    writableCreated_ = false;
}

std::vector<std::string> FileUtils::writableFolderNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // getWritablePath locks the mutex itself, so it must not be held here. A folder that cannot be
    // opened gives the end iterator; an error midway keeps the names found so far.
    for (fs::directory_iterator it(getWritablePath(), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

void FileUtils::setPopupNotify(bool on) {
    std::lock_guard lock(mutex_);
    popupNotify_ = on;
}

bool FileUtils::isPopupNotify() const {
    std::lock_guard lock(mutex_);
    return popupNotify_;
}

} // namespace eng
