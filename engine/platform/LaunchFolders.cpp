/*
 * Tests the resource and writable folders by really using them and words each failure as one line.
 * Both checks strip trailing slashes first, return at the first problem, and give nullopt when the
 * folder will do.
 */
#include "engine/platform/LaunchFolders.h"

#include "engine/base/Printable.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace eng {
namespace {

namespace fs = std::filesystem;

// "saves//" becomes "saves"; the root "/" stays, since the loop stops at one character, and an
// empty name stays empty for the callers to refuse.
std::string withoutSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string shown(const std::string& dir) { return printable(withoutSlash(dir)); }

} // namespace

std::optional<std::string> checkResourceFolder(const std::string& folder) {
    // "file/" would fail as "not a directory" before it could be told apart.
    const std::string dir = withoutSlash(folder);
    const std::string what = "resources folder " + shown(dir);
    if (dir.empty()) return what + " is missing";
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return what + " is missing";
        return what + " cannot be read: " + std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) return what + " is not a folder";
    // stat can succeed on a folder whose contents may not be read; opening it finds that out.
    DIR* d = ::opendir(dir.c_str());
    if (!d) return what + " cannot be read: " + std::strerror(errno);
    ::closedir(d);
    return std::nullopt;
}

std::optional<std::string> prepareWritableFolder(const std::string& folder) {
    const std::string dir = withoutSlash(folder);
    const std::string what = "writable folder " + shown(dir);
    if (dir.empty()) return what + " is missing";
    struct stat info {};
    if (::stat(dir.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) return what + " is not a folder";
    } else {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) return what + " cannot be created: " + ec.message();
    }
    // A probe file tells a read-only folder or file system before the
    // first save would.
    std::string probe = (dir.back() == '/' ? dir : dir + "/") + ".write-test.XXXXXX";
    // mkstemp writes the name it chose over the Xs in probe, so the unlink below removes that very
    // file and no existing one is touched.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return what + " cannot be written: " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

} // namespace eng
