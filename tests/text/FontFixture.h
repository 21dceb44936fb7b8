#pragma once

#include "engine/render/text/FontLibrary.h"
#include "engine/storage/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace eng::test {

inline const char* const kAndika = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
inline const char* const kMaruberi = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";

// A throw-away resource folder with fonts/fontmap.txt and links to the
// system's fonts; FileUtils and the font library point at it while it lives.
class FontFolder {
public:
    explicit FontFolder(const std::string& fontmap) {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() /
                ("text-test-fonts-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(root_ / "fonts");
        fs::create_symlink(kAndika, root_ / "fonts" / "andika.ttf");
        fs::create_symlink(kMaruberi, root_ / "fonts" / "maru.ttf");
        std::ofstream(root_ / "fonts" / "garbage.ttf") << "this is not a font";
        std::ofstream(root_ / "fonts" / "fontmap.txt") << fontmap;
        previousRoot_ = FileUtils::instance().resourceRoot();
        FileUtils::instance().setResourceRoot(root_.string());
        FontLibrary::instance().reset();
    }
    ~FontFolder() {
        FileUtils::instance().setResourceRoot(previousRoot_);
        FontLibrary::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
    std::string previousRoot_;
};

// The map the tests use: Aria is Andika, Japanese falls back to Maruberi.
inline const char* const kStandardFontMap = "Aria=andika.ttf\nBroken=missing.ttf\nGarbage=garbage.ttf\n*=maru.ttf\n";

} // namespace eng::test
