/*
 * Copies a picture into the album in chunks, streaming from the source to a newly created file.
 * The folder is worked out from the environment on each copy and created if needed. Once a free
 * name is claimed the loop ends with that attempt, whether it succeeds or fails.
 */
#include "backends/desktop/AlbumFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace desktop {

std::string albumFolder() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    fs::path base;
    // An empty variable counts as unset. With neither variable usable, the folder is relative to
    // the working directory.
    if (pictures && *pictures) base = pictures;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / "Pictures";
    else base = "Pictures";
    return (base / "Little Sips").string();
}

bool copyIntoAlbum(const std::string& source) {
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    fs::path folder = albumFolder();
    fs::create_directories(folder, ec);
    if (ec) return false;
    fs::path src(source);
    std::string stem = src.stem().string(), ext = src.extension().string();
    if (stem.empty()) stem = "picture";
    for (int n = 1; n < 10000; ++n) {
        // For "shot.png" the names tried are "Little Sips shot.png", then "Little Sips shot
        // (2).png", and so on up to 9999.
        fs::path dest = folder / (n == 1 ? "Little Sips " + stem + ext : "Little Sips " + stem + " (" + std::to_string(n) + ")" + ext);
        // O_EXCL: the name is ours only if nobody had it, even in a race.
        int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        char buffer[1 << 15];
        bool ok = true;
        while (ok && in) {
            in.read(buffer, sizeof buffer);
            // The last read usually comes up short and ends the stream, but the bytes it did get
            // must still be written.
            std::streamsize got = in.gcount();
            for (std::streamsize done = 0; got > 0 && done < got;) {
                ssize_t w = ::write(fd, buffer + done, static_cast<size_t>(got - done));
                if (w <= 0) {
                    ok = false;
                    break;
                }
                done += w;
            }
        }
        // Reaching the end sets the fail and eof bits but not bad, so bad() singles out a real
        // read error.
        ok = ::close(fd) == 0 && ok && !in.bad();
        if (!ok) fs::remove(dest, ec);
        return ok;
    }
    return false;
}

} // namespace desktop
