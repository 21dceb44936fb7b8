/*
 * Checks how the desktop shell picks the album folder and copies pictures into it. The folder
 * choice is tested as a plain function of two paths, without touching the disk. The copy tests
 * work in a temporary folder and look at both the returned path and the files themselves, because
 * a taken name makes the copy end up under another one.
 */
#include "backends/desktop/AlbumCopy.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using desktop::albumFolder;
using desktop::copyIntoAlbum;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace fs = std::filesystem;

TEST(AlbumFolder, PicturesFolderThenHomeThenNothing) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute pictures folder wins, then an absolute home with "Pictures" added, then nothing.
    // A trailing slash on the input must not be doubled in the result.
    const Case cases[] = {
        {"/media/pics", "/home/kid", "/media/pics/Little Sips/"},
        {"/media/pics/", "/home/kid", "/media/pics/Little Sips/"},
        {nullptr, "/home/kid", "/home/kid/Pictures/Little Sips/"},
        {"", "/home/kid/", "/home/kid/Pictures/Little Sips/"},
        {"pics", "/home/kid", "/home/kid/Pictures/Little Sips/"}, // relative: ignored
        {nullptr, nullptr, ""},
        {nullptr, "relative/home", ""},
    };
    for (const Case& c : cases) {
        // A null pointer must not be streamed as text, so unset values are printed as a word.
        EXPECT_EQ(albumFolder(c.xdg, c.home), c.expected)
            << "xdg=" << (c.xdg ? c.xdg : "(unset)") << " home=" << (c.home ? c.home : "(unset)");
    }
}

class AlbumCopyTest : public ::testing::Test {
protected:
    TempFolder temp;
    // This folder does not exist at the start; a test that needs it there creates it.
    std::string album() const { return temp / "Pictures/Little Sips/"; }
};

TEST_F(AlbumCopyTest, CopiesTheBytesIntoAFolderItCreates) {
    // The explicit length keeps the zero bytes, which would otherwise end the string: 8 + 2 + 6 =
    // 16 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0binary", 16);
    writeFile(temp / "0.png", png);
    const auto copied = copyIntoAlbum(temp / "0.png", album());
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, album() + "0.png");
    EXPECT_EQ(readFile(*copied), png);
    EXPECT_EQ(readFile(temp / "0.png"), png) << "the source stays";
}

TEST_F(AlbumCopyTest, NeverOverwritesAPictureAlreadyThere) {
    fs::create_directories(album());
    writeFile(album() + "3.png", "older picture");
    writeFile(album() + "3-1.png", "another older picture");
    writeFile(temp / "3.png", "new picture");

    // "3.png" and "3-1.png" are taken, so the first copy becomes "3-2.png" and thereby pushes the
    // second on to "3-3.png".
    const auto first = copyIntoAlbum(temp / "3.png", album());
    const auto second = copyIntoAlbum(temp / "3.png", album());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, album() + "3-2.png");
    EXPECT_EQ(*second, album() + "3-3.png");
    EXPECT_EQ(readFile(album() + "3.png"), "older picture");
    EXPECT_EQ(readFile(album() + "3-1.png"), "another older picture");
    EXPECT_EQ(readFile(*second), "new picture");
}

TEST_F(AlbumCopyTest, NameWithoutExtensionIsNumberedAtTheEnd) {
    writeFile(temp / "shot", "a");
    // The first copy gets the plain name, which is what forces a number on the second.
    ASSERT_TRUE(copyIntoAlbum(temp / "shot", album()));
    const auto again = copyIntoAlbum(temp / "shot", album());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, album() + "shot-1");
}

TEST_F(AlbumCopyTest, FailuresLeaveNothingBehind) {
    // A plain file in the path makes it impossible to create a folder below it.
    writeFile(temp / "blocker", "a file where the album folder should be");
    writeFile(temp / "0.png", "picture");
    // A folder with a picture's name exists but cannot be copied as a file.
    fs::create_directories(temp / "folder.png");
    struct Case {
        const char* what;
        std::string source, folder;
    };
    const Case cases[] = {
        {"missing source", temp / "missing.png", album()},
        {"source is a folder", temp / "folder.png", album()},
        {"album folder cannot be made", temp / "0.png", temp / "blocker/Little Sips/"},
        {"no album folder known", temp / "0.png", ""},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(copyIntoAlbum(c.source, c.folder)) << c.what;
    }
    // Not even an empty picture or folder is left for a source that could not be read.
    EXPECT_FALSE(fs::exists(album()));
}
