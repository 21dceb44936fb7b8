/*
 * Checks how FileUtils maps names to paths, reads files and picks its default folders. Names may
 * resolve only inside the resource folder or the writable folder, and the cases probe that border
 * with dots, absolute paths, embedded NULs and look-alike siblings. The fixture points the
 * singleton at two temporary folders and clears both settings afterwards; an empty setting means
 * "work out the default again". The default-folder cases rely on that, changing environment
 * variables first and then setting the folder to empty.
 */
#include "engine/storage/FileUtils.h"

#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using eng::FileUtils;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// Gives each case its own resource and writable folder, so that a path ending up in the wrong one
// shows.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(resources / "pics");
        std::filesystem::create_directories(writable.path());
        files().setResourceRoot(resources.path());
        files().setWritablePath(writable.path());
    }
    void TearDown() override {
        // An empty path drops the temporary folder, so the singleton does not keep pointing into
        // it after the case.
        files().setResourceRoot("");
        files().setWritablePath("");
    }
    static FileUtils& files() { return FileUtils::instance(); }

    TempFolder resources;
    TempFolder writable;
};

TEST_F(FileUtilsTest, ResolvesNamesOnlyInsideTheTwoFolders) {
    const std::string res = resources.path() + "/";
    const std::string wr = writable.path() + "/";
    // Relative names are taken from the resource folder and absolute ones must already lie in one
    // of the two. Dots are folded before the check: "pics/../a.png" stays inside and gives
    // "a.png", while "pics/../../a.png" climbs one level too far and is refused. The name with a
    // NUL is refused whole, since a C call would see only "a.png" and miss the rest.
    struct Case {
        std::string name;
        std::string expected; // "" = refused
    } cases[] = {
        {"a.png", res + "a.png"},
        {"pics/a.png", res + "pics/a.png"},
        {"./pics//a.png", res + "pics/a.png"},
        {"pics/../a.png", res + "a.png"},
        {"../a.png", ""},
        {"pics/../../a.png", ""},
        {"pics/../..", ""},
        {"", ""},
        {".", ""},
        {std::string("a.png\0../../x", 13), ""},
        {wr + "4.png", wr + "4.png"},
        {wr + "sub/../4.png", wr + "4.png"},
        {wr + "../x.png", ""},
        {wr, ""},                                 // the folder itself is not a file
        {writable.path() + "evil/x.png", ""},     // a sibling sharing the name's start
        {res + "pics/a.png", res + "pics/a.png"}, // already resolved
        {"/etc/passwd", ""},
    };
    // No file is created in this case, so resolving has to work on the name alone, whether or not
    // anything exists there.
    for (const Case& c : cases) EXPECT_EQ(files().fullPathForFilename(c.name), c.expected) << "name: " << c.name;
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndTreatsAnythingElseAsMissing) {
    // Holds a NUL and a byte above 127, so reading as text or stopping at a terminator would show.
    // The length 11 keeps the bytes after the NUL.
    const std::string bytes("PNG\0\x01\xff tail", 11);
    writeFile(resources / "pics/a.png", bytes);
    writeFile(writable / "0.png", "saved");
    // A sibling of the writable folder whose path begins with the folder's own path, so a prefix
    // check that forgot the slash would let it in.
    const std::string outside = writable.path() + "-outside.txt";
    const std::string outsideLeaf = std::filesystem::path(outside).filename().string();
    writeFile(outside, "secret");

    std::vector<unsigned char> data = files().getFileData("pics/a.png");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_TRUE(files().isFileExist("pics/a.png"));
    EXPECT_EQ(files().getStringFromFile(files().getWritablePath() + "0.png"), "saved");

    // A directory and files outside the folders must look just like a missing file, although the
    // outside file really exists.
    for (const std::string& name : {std::string("missing.png"), std::string("pics"), "../" + outsideLeaf,
                                    writable.path() + "/../" + outsideLeaf, outside}) {
        EXPECT_TRUE(files().getFileData(name).empty()) << name;
        EXPECT_FALSE(files().isFileExist(name)) << name;
    }
    writeFile(resources / "empty.txt", "");
    // Empty data alone does not tell an empty file from a missing one; isFileExist does.
    EXPECT_TRUE(files().getFileData("empty.txt").empty());
    EXPECT_TRUE(files().isFileExist("empty.txt"));
    // This file lies beside the temporary folder, not in it, so it is removed by hand.
    std::filesystem::remove(outside);
}

TEST_F(FileUtilsTest, ReadTellsMissingFromUnreadable) {
    using Result = FileUtils::ReadResult;
    writeFile(writable / "ok.txt", "content");
    writeFile(writable / "empty.txt", "");
    // The link's target is its own name, so following it never ends and opening fails with an
    // error other than "not found". The dangling link below simply leads to nothing, which counts
    // as missing.
    std::filesystem::create_symlink("loop.txt", writable / "loop.txt");
    std::filesystem::create_symlink("nowhere.txt", writable / "dangling.txt");
    const std::string root = files().getWritablePath();
    // Missing covers every case where no file is there to read: an absent parent, a path going
    // through a regular file, a directory, or a refused name. Unreadable is kept for a file that
    // is in the way but cannot be opened, so a caller can avoid treating it as empty.
    struct Case {
        std::string name;
        Result result;
        std::string text;
    } cases[] = {
        {root + "ok.txt", Result::Read, "content"},
        {root + "empty.txt", Result::Read, ""},
        {root + "missing.txt", Result::Missing, ""},
        {root + "missing/deeper.txt", Result::Missing, ""},
        {root + "ok.txt/below", Result::Missing, ""},
        {root + "dangling.txt", Result::Missing, ""},
        {root, Result::Missing, ""},
        {"/etc/passwd", Result::Missing, ""},
        {root + "loop.txt", Result::Unreadable, ""},
    };
    for (const Case& c : cases) {
        // Starts with old content to show that the output is overwritten in every outcome, being
        // empty unless something was read.
        std::string text = "stale";
        EXPECT_EQ(files().readString(c.name, text), c.result) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreatedOnFirstUse) {
    const std::string nested = writable / "deeper/still";
    files().setWritablePath(nested + "//");
    // Setting the path creates nothing; the folder appears when getWritablePath is called. The two
    // trailing slashes given above come back as one.
    EXPECT_FALSE(std::filesystem::exists(nested));
    EXPECT_EQ(files().getWritablePath(), nested + "/");
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST_F(FileUtilsTest, RelativeFoldersBecomeAbsolute) {
    // A relative folder is joined to the current directory and gets its closing slash; it need not
    // exist.
    files().setResourceRoot("some/res");
    EXPECT_EQ(files().resourceRoot(), (std::filesystem::current_path() / "some/res/").string());
}

// Environment variables are restored by hand; each case changes its own.
class EnvVar {
public:
    // Keeps the name as a bare pointer, so the caller's text must outlive the object; string
    // literals do. A null value removes the variable for the object's lifetime.
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate it, and had_ tells a variable that
        // was unset from one that was set to an empty string.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST_F(FileUtilsTest, DefaultWritableFolderFollowsXdgThenHome) {
    TempFolder xdg, home;
    {
        EnvVar x("XDG_DATA_HOME", xdg.path().c_str());
        EnvVar h("HOME", home.path().c_str());
        // Has to come after the variables are changed, since the default is worked out from them.
        files().setWritablePath("");
        EXPECT_EQ(files().getWritablePath(), xdg.path() + "/littlesips/");
        EXPECT_TRUE(std::filesystem::is_directory(xdg / "littlesips"));
    }
    // Unset, empty and relative values are all passed over in favour of the home folder; the XDG
    // rules accept absolute paths only. The cast gives the list one element type, which a bare
    // nullptr would not.
    for (const char* ignoredXdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        EnvVar x("XDG_DATA_HOME", ignoredXdg);
        EnvVar h("HOME", home.path().c_str());
        files().setWritablePath("");
        EXPECT_EQ(files().getWritablePath(), home.path() + "/.local/share/littlesips/")
            << (ignoredXdg ? ignoredXdg : "(unset)");
    }
}

TEST_F(FileUtilsTest, DefaultResourceFolderComesFromTheEnvironmentThenTheExecutable) {
    {
        EnvVar env("LS_RESOURCE_DIR", resources.path().c_str());
        files().setResourceRoot("");
        EXPECT_EQ(files().resourceRoot(), resources.path() + "/");
    }
    // Unset for the rest of the case, so that the choice falls to the executable's place.
    EnvVar env("LS_RESOURCE_DIR", nullptr);
    files().setResourceRoot("");
    // On Linux this link names the running program, so the expected folder is found without
    // knowing where the tests were built.
    auto exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A resources folder beside the program wins; otherwise the one a level up is expected. A
    // program in /b/bin without one gives /b/resources/ once the ".." is folded.
    auto expected = std::filesystem::is_directory(exeDir / "resources") ? exeDir / "resources/"
                                                                        : (exeDir / "../resources/").lexically_normal();
    EXPECT_EQ(files().resourceRoot(), expected.string());
}

TEST_F(FileUtilsTest, PopupNotifyIsAStoredSwitch) {
    files().setPopupNotify(false);
    EXPECT_FALSE(files().isPopupNotify());
    files().setPopupNotify(true);
    EXPECT_TRUE(files().isPopupNotify());
}

} // namespace
