// Saving pictures and the picture counter survives a process killed at any
// moment, and a writable folder that is full or gone: the gallery finds
// only whole pictures and the counter never points past a missing one.
#include "engine/base/Log.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "presentation/pictures/DisplayPictures.h"
#include "shell/bridge/PXJni.h"
#include "shell/state/PictureCounter.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace eng;
using testing_support::TempFolder;

namespace {

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::instance().setWritablePath(folder_.path());
        SettingsStore::instance().reset();
        Image screen = Image::blank(96, 144, 4);
        for (std::size_t i = 0; i < screen.pixels.size(); ++i) screen.pixels[i] = static_cast<std::uint8_t>(i * 7);
        ASSERT_TRUE(savePng(folder_ / "screen.png", screen));
        setLogSink([](const std::string&) {});
    }
    void TearDown() override {
        setLogSink({});
        PXSharers::setPictureDidSaveListener({});
        SettingsStore::instance().reset();
        FileUtils::instance().setWritablePath("");
    }

    // What a fresh launch would read, and whether the gallery's pictures
    // are all there and whole.
    void expectConsistent(const std::string& when) {
        SettingsStore::instance().reset();
        const int n = PictureCounter::next();
        for (int i = 0; i < n; ++i) {
            const Image picture = loadImage(folder_ / (std::to_string(i) + ".png"));
            ASSERT_EQ(picture.width, 96) << when << ": picture " << i << " of " << n << " missing or broken";
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 4 && name.substr(name.size() - 4) == ".png") {
                EXPECT_EQ(loadImage(entry.path().string()).width, 96) << when << ": " << name << " is not whole";
            }
        }
    }

    TempFolder folder_;
};

// The album button's work, again and again: the numbered copy, then the
// shell's success report, which advances and saves the counter.
[[noreturn]] void saveForever() {
    for (;;) {
        if (!DisplayPictures::saveScreenToFile(DisplayPictures::getPicturePath())) _exit(3);
        PXSharers::pictureDidSave(1);
    }
}

} // namespace

TEST_F(SaveKillTest, KilledAtAnyMomentTheGalleryAndTheCounterAgree) {
    std::mt19937 random(20);
    int saved = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever();
        usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;
        expectConsistent("kill " + std::to_string(trial));
        saved = PictureCounter::next();
    }
    // The kills came while pictures were being saved, not before the first.
    EXPECT_GT(saved, 0);
    RecordProperty("pictures", saved);
}

TEST_F(SaveKillTest, AFullOrMissingFolderSavesNothingAndAsksTheShellForNothing) {
    PXSharers::pictureDidSave(1);                            // one picture counted...
    ASSERT_TRUE(DisplayPictures::saveScreenToFile("0.png")); // ...and there
    int reports = 0;
    PXSharers::setPictureDidSaveListener([&](int) { ++reports; });

    // Full: no write beyond the first byte (the file-size limit works as root too).
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit full = saved;
    full.rlim_cur = 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool asked = DisplayPictures::saveToAlbum();
    const bool counted = PictureCounter::advance();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(counted) << "the counter could not be saved";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "1.png"));
    expectConsistent("full");

    // Gone: the folder removed under the running game.
    std::filesystem::remove_all(folder_.path());
    EXPECT_FALSE(DisplayPictures::saveToAlbum());
    EXPECT_EQ(reports, 0) << "the shell was never asked, so it never reported";
}
