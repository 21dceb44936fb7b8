#include "presentation/pictures/DisplayPictures.h"

#include "engine/base/Printable.h"
#include "engine/base/Problems.h"
#include "engine/director/Director.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "shell/state/PictureCounter.h"
#include "shell/bridge/PXJni.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace DisplayPictures {
namespace {

// Process-wide: a save asked for in one display scene is still in flight
// when the player has gone home and reached the next one.
bool& saveInFlight() {
    static bool inFlight = false;
    return inFlight;
}

// A copy the shell could not save is not counted, so it goes: the next save
// takes its number again, and the strip never shows a picture the album
// does not have.
void listenForSaveReports(const std::string& path) {
    PXSharers::setPictureDidSaveListener([path](int ok) {
        saveInFlight() = false;
        if (!ok) std::remove(path.c_str());
    });
}

} // namespace

std::string writablePath(const std::string& fileName) {
    return eng::FileUtils::instance().getWritablePath() + fileName;
}

void screenToTempFolder() { PXSharers::screenToTempFolder(writablePath(kScreenFile)); }

namespace {

// The player sees nothing of a failed copy; whoever runs the game learns
// why the album stayed as it was (a full or read-only folder).
bool writeCopy(const std::string& fileName, const std::uint8_t* data, std::size_t size) {
    const std::string path = writablePath(fileName);
    std::string why;
    if (eng::writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data), size), &why)) return true;
    eng::reportProblem("could not save " + eng::printable(path) + ": " + why);
    return false;
}

} // namespace

bool saveScreenToFile(const std::string& fileName) {
    const std::vector<std::uint8_t> file = eng::FileUtils::instance().getFileData(writablePath(kScreenFile));
    // Already without alpha (the desktop's screenshots): the bytes are the copy.
    if (eng::isPlainRgbPng(file.data(), file.size())) {
        return fileName == kScreenFile || writeCopy(fileName, file.data(), file.size());
    }
    const eng::Image screen = eng::decodeImage(file.data(), file.size());
    if (screen.empty()) return false;
    const std::vector<std::uint8_t> png = eng::encodePng(eng::toRGB(screen));
    return !png.empty() && writeCopy(fileName, png.data(), png.size());
}

std::string getPicturePath() { return std::to_string(PictureCounter::next()) + ".png"; }

void save(const std::string& fileName) { PXSharers::saveToAlbumWithFile(writablePath(fileName)); }

void mail() {
    eng::Director::instance().purgeUnusedTextures();
    PXSharers::shareByEmailWithFile(writablePath(kScreenFile));
}

bool saveToAlbum() {
    if (saveInFlight()) return false;
    if (PictureCounter::next() >= PictureCounter::kMax) {
        eng::reportProblemOnce("album full", "could not save a picture: every picture number is taken");
        return false;
    }
    // Named once: the copy, once there, moves the next number past itself.
    const std::string fileName = getPicturePath();
    // No copy, no request: the shell's success would count a missing file.
    if (!saveScreenToFile(fileName)) return false;
    listenForSaveReports(writablePath(fileName));
    saveInFlight() = true;
    save(fileName);
    return true;
}

bool isSaveInFlight() { return saveInFlight(); }

} // namespace DisplayPictures
