#include "engine/storage/SettingsStore.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsFormat.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

using eng::SettingsStore;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { useFolder(folder); }
    void TearDown() override
    {
        eng::FileUtils::instance().setWritablePath("");
        store().reset();
    }
    static SettingsStore& store() { return SettingsStore::instance(); }
    static void useFolder(const TempFolder& f)
    {
        eng::FileUtils::instance().setWritablePath(f.path());
        store().reset();
    }
    std::string file() const { return folder / SettingsStore::kFileName; }
    std::string temp() const { return file() + ".tmp"; }
    // What a fresh process would read.
    int reread(const std::string& key, int fallback = -1)
    {
        store().reset();
        return store().getIntegerForKey(key, fallback);
    }

    TempFolder folder;
};

TEST_F(SettingsStoreTest, AbsentKeyGivesTheDefault)
{
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 0), 0);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 42), 42);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SettingsStoreTest, FlushedValuesSurviveARestart)
{
    store().setIntegerForKey("CAKE_PICTURE", 3);
    store().setIntegerForKey("MIN", INT_MIN);
    store().setIntegerForKey("MAX", INT_MAX);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(reread("CAKE_PICTURE"), 3);
    EXPECT_EQ(store().getIntegerForKey("MIN"), INT_MIN);
    EXPECT_EQ(store().getIntegerForKey("MAX"), INT_MAX);
    EXPECT_FALSE(std::filesystem::exists(temp()));
}

TEST_F(SettingsStoreTest, UnflushedValuesAreNotWritten)
{
    store().setIntegerForKey("CAKE_PICTURE", 1);
    ASSERT_TRUE(store().flush());
    store().setIntegerForKey("CAKE_PICTURE", 2);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE"), 2);
    EXPECT_EQ(reread("CAKE_PICTURE"), 1);
}

TEST_F(SettingsStoreTest, DamagedFileReadsAsEmptyAndIsReplacedOnFlush)
{
    const std::string valid = "littlesips-settings 1\nA=1\nCAKE_PICTURE=5\nend 2\n";
    ASSERT_EQ(eng::settings::parse(valid)->at("CAKE_PICTURE"), 5);
    const std::string damaged[] = {
        "",
        "garbage",
        std::string("\0\0\0\xff\xfe", 5),
        "littlesips-settings 1\n",                        // no end line
        "littlesips-settings 1\nA=1\nCAKE_PICTURE=5\nend 2",  // last newline cut off
        "littlesips-settings 1\nA=1\nCAKE_PICTURE=1",      // cut inside a value
        "littlesips-settings 1\nA=1\nCAKE_PICTURE=5\nend 3\n",
        "littlesips-settings 1\nA=1\nA=2\nend 2\n",
        "littlesips-settings 1\nCAKE_PICTURE=99999999999\nend 1\n",
        "littlesips-settings 1\nCAKE_PICTURE=5x\nend 1\n",
        "littlesips-settings 1\nCAKE_PICTURE=\nend 1\n",
        "littlesips-settings 1\nCAKE_PICTURE 5\nend 1\n",
        "littlesips-settings 1\r\nCAKE_PICTURE=5\r\nend 1\r\n",
        "littlesips-settings 2\nCAKE_PICTURE=5\nend 1\n",
        "littlesips-settings 1\nCAKE_PICTURE=5\nend 1\ntrailing\n",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(testing::PrintToString(text));
        writeFile(file(), text);
        EXPECT_EQ(reread("CAKE_PICTURE"), -1);
        store().setIntegerForKey("CAKE_PICTURE", 7);
        ASSERT_TRUE(store().flush());
        EXPECT_EQ(reread("CAKE_PICTURE"), 7);
    }
}

TEST_F(SettingsStoreTest, LeftoverTempFileFromACrashDoesNotClobberTheSavedValue)
{
    store().setIntegerForKey("CAKE_PICTURE", 4);
    ASSERT_TRUE(store().flush());
    // A flush that died before its rename leaves a half-written temp file.
    writeFile(temp(), "littlesips-settings 1\nCAKE_PICTURE=9");
    EXPECT_EQ(reread("CAKE_PICTURE"), 4);

    store().setIntegerForKey("CAKE_PICTURE", 5);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(reread("CAKE_PICTURE"), 5);
    EXPECT_FALSE(std::filesystem::exists(temp()));
}

TEST_F(SettingsStoreTest, FailedFlushKeepsTheOldFileAndThePendingValue)
{
    store().setIntegerForKey("CAKE_PICTURE", 1);
    ASSERT_TRUE(store().flush());
    const std::string before = readFile(file());

    std::filesystem::create_directory(temp());  // the temp file cannot be opened
    store().setIntegerForKey("CAKE_PICTURE", 2);
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE"), 2);

    std::filesystem::remove(temp());
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(reread("CAKE_PICTURE"), 2);
}

TEST_F(SettingsStoreTest, KeysThatCannotBeStoredAreIgnored)
{
    store().setIntegerForKey("CAKE_PICTURE", 3);
    for (const std::string& key : {std::string(), std::string("a b"), std::string("a=b"), std::string("a\nend 0"),
                                   std::string(129, 'k'), std::string("caf\xc3\xa9")}) {
        store().setIntegerForKey(key, 1);
        EXPECT_EQ(store().getIntegerForKey(key, -1), -1) << key;
    }
    store().setIntegerForKey(std::string(128, 'k'), 8);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(reread("CAKE_PICTURE"), 3);
    EXPECT_EQ(store().getIntegerForKey(std::string(128, 'k')), 8);
}

TEST_F(SettingsStoreTest, OverridesAreStoredBeforeLaunch)
{
    EXPECT_TRUE(store().applyOverride("CAKE_PICTURE=5"));
    EXPECT_TRUE(store().applyOverride("OTHER=-12"));
    EXPECT_EQ(reread("CAKE_PICTURE"), 5);
    EXPECT_EQ(store().getIntegerForKey("OTHER"), -12);

    for (const char* bad : {"CAKE_PICTURE", "=5", "CAKE_PICTURE=", "CAKE_PICTURE=abc", "CAKE_PICTURE=5x",
                            "CAKE_PICTURE=99999999999", "CAKE_PICTURE= 5", "A B=1"}) {
        EXPECT_FALSE(store().applyOverride(std::string(bad))) << bad;
    }
    EXPECT_EQ(reread("CAKE_PICTURE"), 5);
}

TEST_F(SettingsStoreTest, ResetReadsFromTheNewWritableFolder)
{
    store().setIntegerForKey("CAKE_PICTURE", 6);
    ASSERT_TRUE(store().flush());
    TempFolder other;
    useFolder(other);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 0), 0);
    useFolder(folder);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 0), 6);
}

} // namespace
