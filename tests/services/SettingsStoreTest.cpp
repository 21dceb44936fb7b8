/*
 * Drives the settings store against a real folder on disk and checks what survives a flush, a
 * restart, a damaged or unreadable file and a failing write. The fixture points the shared
 * FileUtils and the singleton store at a temporary folder of its own for each test. Resetting the
 * store stands in for a restart: values held only in memory are lost, and the next lookup reads
 * the file again. One test leaves the store aside and races the atomic file writer directly.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/base/Problems.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsFormat.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

using eng::SettingsStore;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { useFolder(folder); }
    // Path and store are process-wide, so both are cleared here, before the folder member is
    // destroyed, or the next user would inherit them.
    void TearDown() override {
        eng::FileUtils::instance().setWritablePath("");
        store().reset();
    }
    static SettingsStore& store() { return SettingsStore::instance(); }
    // The path is set before the reset, so that the next lookup loads from f and not from values
    // held for the previous folder.
    static void useFolder(const TempFolder& f) {
        eng::FileUtils::instance().setWritablePath(f.path());
        store().reset();
    }
    std::string file() const { return folder / SettingsStore::kFileName; }
    std::string temp() const { return file() + ".tmp"; }
    // Names in the folder other than the settings file.
    std::set<std::string> others() const {
        // A set, because directory iteration has no defined order and the tests compare the names
        // as a whole.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename() != SettingsStore::kFileName) names.insert(entry.path().filename().string());
        return names;
    }
    // What a fresh process would read.
    int reread(const std::string& key, int fallback = -1) {
        // The reset discards unflushed values. Lookups that follow a reread in the same test see
        // the reloaded state too.
        store().reset();
        return store().getIntegerForKey(key, fallback);
    }

    TempFolder folder;
};

TEST_F(SettingsStoreTest, AbsentKeyGivesTheDefault) {
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 0), 0);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 42), 42);
    // A lookup must neither remember the default it was given nor create the file.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SettingsStoreTest, FlushedValuesSurviveARestart) {
    store().setIntegerForKey("CAKE_PICTURE", 3);
    // The magnitude of INT_MIN is one more than INT_MAX, so a parser that built the number before
    // applying the sign would overflow here.
    store().setIntegerForKey("MIN", INT_MIN);
    store().setIntegerForKey("MAX", INT_MAX);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(reread("CAKE_PICTURE"), 3);
    EXPECT_EQ(store().getIntegerForKey("MIN"), INT_MIN);
    EXPECT_EQ(store().getIntegerForKey("MAX"), INT_MAX);
    EXPECT_FALSE(std::filesystem::exists(temp()));
}

TEST_F(SettingsStoreTest, UnflushedValuesAreNotWritten) {
    store().setIntegerForKey("CAKE_PICTURE", 1);
    ASSERT_TRUE(store().flush());
    store().setIntegerForKey("CAKE_PICTURE", 2);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE"), 2);
    EXPECT_EQ(reread("CAKE_PICTURE"), 1);
}

TEST_F(SettingsStoreTest, DamagedFileReadsAsEmptyAndIsKeptAsideBeforeANewOneIsWritten) {
    // The number after "end" is the count of entries, here A and CAKE_PICTURE, so 2. Parsing this
    // one first shows that the texts below are rejected for their damage and not for the format
    // they share.
    const std::string valid = "littlesips-settings 1\nA=1\nCAKE_PICTURE=5\nend 2\n";
    ASSERT_EQ(eng::settings::parse(valid)->at("CAKE_PICTURE"), 5);
    // Some of these look plausible line by line: "CAKE_PICTURE=1" cut from a longer value is still
    // a number, and only the missing end line gives it away. A repeated key fails even though "end
    // 2" matches its two lines. The binary sample passes its length because the string would
    // otherwise stop at its first zero byte.
    const std::string damaged[] = {
        "garbage",
        std::string("\0\0\0\xff\xfe", 5),
        "littlesips-settings 1\n",                           // no end line
        "littlesips-settings 1\nA=1\nCAKE_PICTURE=5\nend 2", // last newline cut off
        "littlesips-settings 1\nA=1\nCAKE_PICTURE=1",        // cut inside a value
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
    std::vector<std::string> lines;
    eng::setProblemSink([&](const std::string& line) { lines.push_back(line); });
    for (const std::string& text : damaged) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Backups from the previous round must go, since a surviving .damaged-2 would push this
        // round's text to another name.
        for (const auto& name : others()) std::filesystem::remove(folder / name);
        writeFile(file() + ".damaged", "an older one");
        writeFile(file(), text);
        lines.clear();
        // Nothing is salvaged from a damaged file: several samples contain CAKE_PICTURE=5, yet the
        // fallback comes back.
        EXPECT_EQ(reread("CAKE_PICTURE"), -1);
        store().setIntegerForKey("CAKE_PICTURE", 7);
        ASSERT_TRUE(store().flush());
        EXPECT_EQ(reread("CAKE_PICTURE"), 7);
        // Whole, beside the older one, and said once.
        EXPECT_EQ(readFile(file() + ".damaged-2"), text);
        EXPECT_EQ(readFile(file() + ".damaged"), "an older one");
        EXPECT_EQ(lines, std::vector<std::string>{"settings file " + file() + " does not parse: kept as " + file() +
                                                  ".damaged-2, the settings start from their defaults"});
    }
    // An empty file holds nothing to keep.
    for (const auto& name : others()) std::filesystem::remove(folder / name);
    writeFile(file(), "");
    lines.clear();
    EXPECT_EQ(reread("CAKE_PICTURE"), -1);
    EXPECT_TRUE(others().empty());
    EXPECT_TRUE(lines.empty());
    eng::setProblemSink({});
}

TEST_F(SettingsStoreTest, DamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    const std::string text = "littlesips-settings 1\nCAKE_PICTURE=zzz\nend 1\n";
    writeFile(file(), text);
    writeFile(file() + ".damaged", "");
    // With the plain .damaged name this occupies 100 names, up to .damaged-100, after which the
    // store is expected to give up.
    for (int i = 2; i <= 100; ++i) writeFile(file() + ".damaged-" + std::to_string(i), "");
    std::vector<std::string> lines;
    eng::setProblemSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(reread("CAKE_PICTURE"), -1);
    store().setIntegerForKey("CAKE_PICTURE", 7);
    EXPECT_FALSE(store().flush());
    // Every flush is refused, but the problem is reported once, unlike a failed write, which is
    // reported each time.
    EXPECT_FALSE(store().flush());
    eng::setProblemSink({});
    EXPECT_EQ(readFile(file()), text);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE"), 7) << "kept in memory";
    EXPECT_EQ(lines, std::vector<std::string>{"settings file " + file() +
                                              " does not parse and could not be kept aside (no free name beside it): "
                                              "it stays, the settings start from their defaults and are not saved"});
}

TEST_F(SettingsStoreTest, LeftoverTempFileFromACrashDoesNotClobberTheSavedValue) {
    store().setIntegerForKey("CAKE_PICTURE", 4);
    ASSERT_TRUE(store().flush());
    // A flush that died before its rename leaves a half-written temp file.
    writeFile(temp(), "littlesips-settings 1\nCAKE_PICTURE=9");
    EXPECT_EQ(reread("CAKE_PICTURE"), 4);

    store().setIntegerForKey("CAKE_PICTURE", 5);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(reread("CAKE_PICTURE"), 5);
    EXPECT_EQ(others(), std::set<std::string>{"settings.txt.tmp"}) << "the flush leaves nothing of its own";
}

// Makes writes beyond the first byte of any file fail (EFBIG) while alive.
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ kills the process by default. It has to be ignored before the limit drops, so
        // that an oversized write returns EFBIG instead.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        tight.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old signal handling returns, so no write can meet the
        // tight limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SettingsStoreTest, FailedFlushKeepsTheOldFileAndThePendingValue) {
    store().setIntegerForKey("CAKE_PICTURE", 1);
    ASSERT_TRUE(store().flush());
    const std::string before = readFile(file());

    store().setIntegerForKey("CAKE_PICTURE", 2);
    std::vector<std::string> lines;
    eng::setProblemSink([&](const std::string& line) { lines.push_back(line); });
    {
        FileSizeLimit full; // the temp file cannot be written
        EXPECT_FALSE(store().flush());
        // The second attempt must fail as well, which shows that the first did not mark the value
        // as saved.
        EXPECT_FALSE(store().flush());
    }
    eng::setProblemSink({});
    // Each failed save is named, with the reason, for whoever runs the game.
    const std::string line = "could not save " + file() + ": " + std::strerror(EFBIG);
    EXPECT_EQ(lines, (std::vector<std::string>{line, line}));
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE"), 2);
    EXPECT_TRUE(others().empty()) << "the failed temp file is removed";

    // The value is not set again: the flush must still know that 2 is pending.
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(reread("CAKE_PICTURE"), 2);
}

TEST_F(SettingsStoreTest, LinkAtTheTempNameIsNotWrittenThrough) {
    const std::string victim = folder / "victim.png";
    writeFile(victim, "picture");
    // Opening this name for writing would follow the link and overwrite the picture, and renaming
    // it into place would turn the settings file into a link.
    std::filesystem::create_symlink(victim, temp());
    store().setIntegerForKey("CAKE_PICTURE", 3);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(readFile(victim), "picture");
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(reread("CAKE_PICTURE"), 3);
}

TEST_F(SettingsStoreTest, WritersRacingOnOnePathNeverInstallAMixedFile) {
    // Two processes flushing at once: each must install its own bytes whole.
    const std::string path = file();
    // Different letters and lengths make any mixture visible: the short text written over the long
    // one without truncation would leave a tail of a's.
    const std::string contents[] = {std::string(200000, 'a'), std::string(70000, 'b')};
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (const std::string& bytes : contents)
        writers.emplace_back([&, bytes] {
            for (int i = 0; i < 100; ++i)
                if (!eng::writeFileAtomically(path, bytes)) ++failures;
        });
    std::thread reader([&] {
        while (!stop) {
            const std::string seen = readFile(path);
            // An empty result is let through because the reader may run before the first file is
            // installed.
            if (!seen.empty() && seen != contents[0] && seen != contents[1]) ++failures;
        }
    });
    // The reader is stopped only after both writers finish, so it watches all 200 writes.
    for (std::thread& w : writers) w.join();
    stop = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    const std::string last = readFile(path);
    EXPECT_TRUE(last == contents[0] || last == contents[1]);
    EXPECT_TRUE(others().empty());
}

TEST_F(SettingsStoreTest, FileThatCannotBeReadIsNotOverwritten) {
    // Static, so that the lambdas below can use it without a capture. A capturing lambda would not
    // convert to the function pointers in Case.
    static const std::string saved = "littlesips-settings 1\nCAKE_PICTURE=5\nKEEP=3\nend 2\n";
    struct Case {
        const char* name;
        bool (*breakFile)(const std::string& path); // false: cannot be done here
        void (*repair)(const std::string& path);
    } cases[] = {
        {"link loop",
         [](const std::string& path) {
             std::filesystem::remove(path);
             // The link's target is its own name, so opening it fails with a link loop although a
             // directory entry exists.
             std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
             return true;
         },
         [](const std::string& path) {
             std::filesystem::remove(path);
             writeFile(path, saved);
         }},
        {"no permission",
         [](const std::string& path) {
             ::chmod(path.c_str(), 0);
             return geteuid() != 0; // root reads it anyway
         },
         [](const std::string& path) { ::chmod(path.c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file(), saved);
        // The reset does not read the file. The first lookup does, and by then the file is broken.
        store().reset();
        if (!c.breakFile(file())) continue;

        EXPECT_EQ(store().getIntegerForKey("KEEP", -1), -1);
        store().setIntegerForKey("CAKE_PICTURE", 7);
        // Saving now would write CAKE_PICTURE=7 alone and lose KEEP=3, so the flush must refuse.
        EXPECT_FALSE(store().flush());
        EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE"), 7);

        c.repair(file());
        // This flush has to merge: the file holds 5 and 3, memory holds 7 for CAKE_PICTURE, and
        // the result is 7 and 3.
        EXPECT_TRUE(store().flush());
        EXPECT_EQ(reread("CAKE_PICTURE"), 7) << "set while unreadable, so newer";
        EXPECT_EQ(store().getIntegerForKey("KEEP"), 3) << "kept from the file";
    }
}

TEST_F(SettingsStoreTest, KeysThatCannotBeStoredAreIgnored) {
    store().setIntegerForKey("CAKE_PICTURE", 3);
    // A key with a newline would split its entry over two lines, the second beginning with "end".
    // The 129-character key is one over the longest accepted, which is stored below.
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

TEST_F(SettingsStoreTest, OverridesAreStoredBeforeLaunch) {
    EXPECT_TRUE(store().applyOverride("CAKE_PICTURE=5"));
    EXPECT_TRUE(store().applyOverride("OTHER=-12"));
    // No flush was called, so applyOverride must have written the file itself.
    EXPECT_EQ(reread("CAKE_PICTURE"), 5);
    EXPECT_EQ(store().getIntegerForKey("OTHER"), -12);

    // The whole text after the equals sign must be a number in int range: even the leading space
    // in " 5" is refused.
    for (const char* bad : {"CAKE_PICTURE", "=5", "CAKE_PICTURE=", "CAKE_PICTURE=abc", "CAKE_PICTURE=5x",
                            "CAKE_PICTURE=99999999999", "CAKE_PICTURE= 5", "A B=1"}) {
        EXPECT_FALSE(store().applyOverride(std::string(bad))) << bad;
    }
    EXPECT_EQ(reread("CAKE_PICTURE"), 5);
}

TEST_F(SettingsStoreTest, ResetReadsFromTheNewWritableFolder) {
    store().setIntegerForKey("CAKE_PICTURE", 6);
    ASSERT_TRUE(store().flush());
    TempFolder other;
    useFolder(other);
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 0), 0);
    useFolder(folder);
    // The 6 can only come from disk, because both folder changes reset the store.
    EXPECT_EQ(store().getIntegerForKey("CAKE_PICTURE", 0), 6);
}

} // namespace
