/*
 * Finds the album folder and copies a picture into it without replacing anything there.
 * copyIntoAlbum reads the whole source into memory, makes the folders, claims an unused name and
 * only then writes, so a failure at any step leaves no partial picture. The helpers report failure
 * by false or a negative descriptor, and the public functions turn that into an empty result.
 */
#include "backends/desktop/AlbumCopy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace desktop {
namespace {

constexpr const char* kAlbumName = "Little Sips";
constexpr int kMaxNameTries = 10000;

bool isAbsolute(const char* dir) { return dir && dir[0] == '/'; }

// An empty string becomes "/", so callers must rule out an empty folder first.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// mkdir -p; true when the folder exists afterwards.
bool makeFolders(const std::string& folder) {
    // Makes each prefix that ends before a slash, then the whole: "/a/b/" gives "/a", "/a/b" and
    // "/a/b/", where the last one just meets EEXIST.
    for (std::size_t i = 1; i <= folder.size(); ++i) {
        if (i != folder.size() && folder[i] != '/') continue;
        const std::string part = folder.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so the type is checked
    // here.
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The number goes before the last dot: "cup.png" with 2 gives "cup-2.png". A leading dot doesn't
// count as an extension, so ".png" with 1 gives ".png-1".
std::string numberedName(const std::string& name, int n) {
    if (n == 0) return name;
    const auto dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
    return stem + "-" + std::to_string(n) + ext;
}

// A new file of that name; O_EXCL so that even a racing writer is never overwritten.
int createNew(const std::string& folder, const std::string& name, std::string& path) {
    for (int n = 0; n < kMaxNameTries; ++n) {
        path = folder + numberedName(name, n);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; any other error would repeat for each number. On
        // success path holds the name that was claimed.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, const std::vector<char>& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 counts as failure, or the loop could spin without progress.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(const std::string& path, std::vector<char>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Folders and devices are refused, as only a regular file has contents with an end to copy.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buf[1 << 16];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return ok;
}

} // namespace

std::string albumFolder(const char* xdgPicturesDir, const char* home) {
    // Like the XDG base folders, a relative setting is ignored.
    if (isAbsolute(xdgPicturesDir)) return withSlash(xdgPicturesDir) + kAlbumName + "/";
    if (isAbsolute(home)) return withSlash(home) + "Pictures/" + kAlbumName + "/";
    return {};
}

std::optional<std::string> copyIntoAlbum(const std::string& source, const std::string& folder) {
    const std::string name = baseName(source);
    // The name is empty when source is empty or ends with a slash.
    if (folder.empty() || name.empty()) return std::nullopt;
    std::vector<char> data;
    // Read first: a missing source must not leave an empty picture behind.
    if (!readAll(source, data)) return std::nullopt;
    const std::string dir = withSlash(folder);
    if (!makeFolders(dir)) return std::nullopt;
    std::string path;
    const int fd = createNew(dir, name, path);
    if (fd < 0) return std::nullopt;
    bool ok = writeAll(fd, data);
    // close comes first in the expression so that it runs even after a failed write, and its own
    // error, which may report a delayed write, also fails the copy.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

} // namespace desktop
