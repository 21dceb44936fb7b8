/*
 * Keeps the table of drawing functions and puts the files they make into the output folder. A
 * file's name first goes through claim, which reserves it and creates its folder; then the file is
 * written, and account adds it to the totals. Only claim takes the lock and the totals are atomic,
 * so encoding on several threads does not wait for one another.
 */
#include "core/Registry.h"

#include "core/ImageFiles.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace resgen {
namespace {

// A static inside a function is created on first use, so registrations made during static
// initialisation find the table ready, whichever source file comes first.
std::vector<Family>& table() {
    static std::vector<Family> t;
    return t;
}

} // namespace

// Returns a value just so that RESGEN_FAMILY can make the call as the initialiser of a static
// variable.
bool registerFamily(const char* name, FamilyFn draw) {
    table().push_back({name, draw});
    return true;
}

std::vector<Family> families() {
    std::vector<Family> t = table();
    std::stable_sort(t.begin(), t.end(), [](const Family& a, const Family& b) { return a.name < b.name; });
    // Sorting has put equal names side by side, so comparing neighbours is enough.
    for (size_t i = 1; i < t.size(); ++i)
        if (t[i].name == t[i - 1].name) throw std::logic_error("family registered twice: " + t[i].name);
    return t;
}

std::string Output::claim(const std::string& name) {
    const std::filesystem::path path = root_ / name;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!names_.insert(name).second) throw std::runtime_error("file written twice: " + name);
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

void Output::account(const std::string& path) {
    ++written_;
    bytes_ += std::filesystem::file_size(path);
}

void Output::png(const std::string& name, const Canvas& canvas) {
    const std::string path = claim(name);
    writePng(path, canvas.surface());
    account(path);
}

void Output::jpg(const std::string& name, const Canvas& canvas, int quality) {
    const std::string path = claim(name);
    writeJpg(path, canvas.surface(), quality);
    account(path);
}

void Output::text(const std::string& name, const std::string& contents) {
    const std::string path = claim(name);
    {
        std::ofstream f(path, std::ios::binary);
        f << contents;
        if (!f) throw std::runtime_error("cannot write " + path);
    }
    // Comes after the block has closed the stream, so that file_size counts the buffered bytes as
    // well.
    account(path);
}

void Output::atlas(const std::string& listName, const std::vector<AtlasFrame>& frames) {
    const std::filesystem::path list(listName);
    // For "ui/a.plist" the list refers to "a.png", relative to itself, while the texture is
    // written as "ui/a.png".
    const std::string textureName = list.stem().string() + ".png";
    const std::string texturePath = (list.parent_path() / textureName).string();
    PackedAtlas packed = packAtlas(frames, textureName);
    const std::string path = claim(texturePath);
    writePng(path, packed.texture);
    cairo_surface_destroy(packed.texture);
    account(path);
    text(listName, packed.plist);
}

} // namespace resgen
