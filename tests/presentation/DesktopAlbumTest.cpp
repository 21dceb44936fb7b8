// The album button on the desktop: the copies land in the pictures folder,
// never over an earlier one, and the next number follows the shell's
// reports as the start menu's gallery reads it.

#include "tests/presentation/DisplayFixture.h"

#include "backends/desktop/DesktopShellBridge.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/SettingsStore.h"
#include "presentation/pictures/DisplayPictures.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

using display_test::DisplayTest;

TEST_F(DisplayTest, OnTheDesktopEveryAlbumCopyIsKept) {
    setenv("XDG_PICTURES_DIR", scratch("Pictures").c_str(), 1);
    desktop::DesktopShellBridge::Config config;
    config.print = [](const std::string&) {};
    bridge::installShell(std::make_unique<desktop::DesktopShellBridge>(config));
    ASSERT_TRUE(eng::savePng(writable("screen.png"), eng::Image::blank(8, 12, 4)));
    const std::string album = scratch("Pictures/Little Sips/");
    auto& settings = eng::SettingsStore::instance();

    for (int n : {0, 1}) {
        ASSERT_TRUE(DisplayPictures::saveToAlbum());
        eng::MainLoopQueue::instance().runPending(); // the shell's report
        EXPECT_EQ(settings.getIntegerForKey("CAKE_PICTURE", 0), n + 1);
        EXPECT_TRUE(std::filesystem::exists(writable(std::to_string(n) + ".png")));
        EXPECT_TRUE(std::filesystem::exists(album + std::to_string(n) + ".png"));
    }
    // The settings lost: the number still goes past the pictures here, and
    // a picture of that name already in the album (another install's) stays.
    settings.setIntegerForKey("CAKE_PICTURE", 0);
    ASSERT_TRUE(eng::savePng(album + "2.png", eng::Image::blank(4, 4, 4)));
    ASSERT_TRUE(DisplayPictures::saveToAlbum());
    eng::MainLoopQueue::instance().runPending();
    EXPECT_TRUE(std::filesystem::exists(writable("2.png")));
    EXPECT_EQ(eng::loadImage(album + "2.png").width, 4);
    EXPECT_TRUE(std::filesystem::exists(album + "2-1.png"));
    EXPECT_EQ(settings.getIntegerForKey("CAKE_PICTURE", 0), 3);
    unsetenv("XDG_PICTURES_DIR");
}
