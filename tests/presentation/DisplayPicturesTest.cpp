/*
 * Checks how the screenshot in the writable folder becomes a numbered picture and is handed to the
 * shell's album. The tests write screen.png themselves instead of having the display take it, so
 * its exact bytes and colours are known. They follow the file through naming, copying and failed
 * copying, and then the album save, which stays in flight until pictureDidSave reports its result.
 */
#include "tests/presentation/DisplayFixture.h"

#include "engine/image/ImageCodec.h"
#include "engine/storage/SettingsStore.h"
#include "presentation/pictures/DisplayPictures.h"
#include "shell/bridge/PXJni.h"
#include "tests/services/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using namespace eng;
using display_test::DisplayTest;
using testing_support::readFile;

namespace {

// A half-transparent screenshot as a shell might write it.
void writeScreen(const std::string& path) {
    Image img = Image::blank(64, 96, 4);
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = 200;
        img.pixels[i + 1] = 40;
        // Blue follows the pixel's index, so neighbours differ and a shifted copy would show. It
        // wraps at 256, which is every four rows of 64.
        img.pixels[i + 2] = static_cast<std::uint8_t>(i / 4 % 256);
        // Red is 200, more than this alpha, so a copy that multiplied the colours by alpha would
        // come out near 100 and fail the comparison.
        img.pixels[i + 3] = 128;
    }
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(savePng(path, img));
}

std::size_t filesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

} // namespace

TEST_F(DisplayTest, PicturesAreNumberedByTheNextAlbumNumber) {
    EXPECT_EQ(DisplayPictures::getPicturePath(), "0.png");
    SettingsStore::instance().setIntegerForKey("CAKE_PICTURE", 7);
    EXPECT_EQ(DisplayPictures::getPicturePath(), "7.png");
    EXPECT_EQ(DisplayPictures::writablePath("7.png"), writable("7.png"));
}

TEST_F(DisplayTest, TheCopyDropsAlphaAndKeepsTheColours) {
    // With nothing to copy the call fails, and it must not leave an empty target behind either.
    EXPECT_FALSE(DisplayPictures::saveScreenToFile("0.png")) << "no screenshot yet";
    EXPECT_FALSE(std::filesystem::exists(writable("0.png")));

    writeScreen(writable("screen.png"));
    ASSERT_TRUE(DisplayPictures::saveScreenToFile("0.png"));
    const Image source = loadImage(writable("screen.png"));
    const Image copy = loadImage(writable("0.png"));
    ASSERT_EQ(copy.channels, 3);
    ASSERT_EQ(copy.width, 64);
    ASSERT_EQ(copy.height, 96);
    for (int y = 0; y < 96; y += 7)
        for (int x = 0; x < 64; x += 5)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(copy.pixel(x, y)[c], source.pixel(x, y)[c]);

    // Onto itself, as the e-mail button does.
    ASSERT_TRUE(DisplayPictures::saveScreenToFile(DisplayPictures::kScreenFile));
    // Source and target were the same file, so the screenshot itself has now lost its alpha.
    EXPECT_EQ(loadImage(writable("screen.png")).channels, 3);
}

// The desktop's screenshots have no alpha: the album copy is the file
// itself, and the e-mail's re-encoding leaves it alone.
TEST_F(DisplayTest, AScreenshotWithoutAlphaIsCopiedAsItIs) {
    Image opaque = Image::blank(64, 96, 3);
    // The cast wraps the value: byte 37 gives 259, stored as 3.
    for (std::size_t i = 0; i < opaque.pixels.size(); ++i) opaque.pixels[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(savePng(writable("screen.png"), opaque));
    const std::string screen = readFile(writable("screen.png"));
    ASSERT_TRUE(DisplayPictures::saveScreenToFile("0.png"));
    // Compares the raw files and not the pixels, because a re-encoded picture could look the same
    // and still have other bytes.
    EXPECT_EQ(readFile(writable("0.png")), screen);
    ASSERT_TRUE(DisplayPictures::saveScreenToFile(DisplayPictures::kScreenFile));
    EXPECT_EQ(readFile(writable("screen.png")), screen);
}

TEST_F(DisplayTest, AFailedCopyKeepsTheFileItWouldHaveReplaced) {
    writeScreen(writable("screen.png"));
    const std::string screen = readFile(writable("screen.png"));
    const std::size_t files = filesIn(writable(""));

    // A target that cannot be replaced.
    std::filesystem::create_directories(writable("3.png/inside"));
    // The target is a directory with something in it, which a file cannot be renamed over.
    EXPECT_FALSE(DisplayPictures::saveScreenToFile("3.png"));
    EXPECT_TRUE(std::filesystem::is_directory(writable("3.png")));

    // A write cut short (the file-size limit stops it even as root):
    // "screen.png" onto itself must not be lost.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error the copy
    // can report.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    // Lowers the soft limit alone. The hard limit stays, so the old value can be restored below
    // without special rights.
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept and checked after the limit is lifted, since the test's own output may go
    // to a file under the same limit.
    const bool copied = DisplayPictures::saveScreenToFile(DisplayPictures::kScreenFile);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(copied);
    EXPECT_EQ(readFile(writable("screen.png")), screen);
    // The one extra entry is the directory 3.png made above.
    EXPECT_EQ(filesIn(writable("")), files + 1) << "no temporary file left beside it";
}

TEST_F(DisplayTest, OneAlbumSaveAtATimeWhereverItWasAskedFrom) {
    writeScreen(writable("screen.png"));
    EXPECT_FALSE(DisplayPictures::isSaveInFlight());
    EXPECT_TRUE(DisplayPictures::saveToAlbum());
    EXPECT_TRUE(DisplayPictures::isSaveInFlight());
    EXPECT_FALSE(DisplayPictures::saveToAlbum());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveToAlbumWithFile " + writable("0.png")});
    // A reported success frees the way for the next save and moves the number on, so the second
    // file is 1.png.
    PXSharers::pictureDidSave(1);
    EXPECT_FALSE(DisplayPictures::isSaveInFlight());
    EXPECT_TRUE(DisplayPictures::saveToAlbum());
    // This second save is left in flight; TearDown reports its end.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveToAlbumWithFile " + writable("1.png")});
}
