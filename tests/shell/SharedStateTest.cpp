/*
 * Checks the drink choices that scenes share through one process-wide object, the text interface
 * that reads and sets them by name, and the counting of saved pictures. A save report goes from a
 * shell thread into the main loop's queue, then into the settings, and last to a listener. The
 * counter tests combine the stored number with the files in the writable folder to find the next
 * free number. The shared object, the settings store and the writable path outlive a test, so what
 * one test leaves there can reach the next.
 */
#include "engine/base/MainLoopQueue.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/state/SharedStateFields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

// Two of the choices go back to 6 and not to 0, so the reset is no plain zeroing of the object.
TEST(SharedState, ResetForANewDrinkKeepsTheMenuFlags) {
    GameSharedService* s = GameSharedService::getGameInstance();
    EXPECT_EQ(s, GameSharedService::getGameInstance());
    s->colaGlassIndex = 3;
    s->creamFlavourIndex = 11;
    s->drinkKind = GameSharedService::kDrinkCola;
    s->iceStickIndex = 30;
    s->isFirstShow = false;
    s->isMusicOn = false;
    // Only a non-null address is needed. The reset has to clear the pointer without using the
    // node, since there is an int behind it.
    int dummy = 0;
    s->drinkImage = reinterpret_cast<eng::Node*>(&dummy);
    s->resetForNewDrink();
    EXPECT_EQ(s->colaGlassIndex, 6);
    EXPECT_EQ(s->creamFlavourIndex, 6);
    EXPECT_EQ(s->drinkKind, 0);
    EXPECT_EQ(s->iceStickIndex, 0);
    EXPECT_EQ(s->drinkImage, nullptr);
    EXPECT_FALSE(s->isFirstShow);
    EXPECT_FALSE(s->isMusicOn);
    // The reset leaves these two alone and the object outlives the test, so they are put back by
    // hand.
    s->isFirstShow = s->isMusicOn = true;
}

TEST(SharedState, ResetForANewDrinkClearsEveryChoice) {
    struct Field {
        const char* name;
        // A pointer to member lets one table drive both the loop that spoils the fields and the
        // loop that checks them.
        int GameSharedService::*field;
        int afterReset;
    };
    const Field fields[] = {
        {"creamContainerIndex", &GameSharedService::creamContainerIndex, 0},
        {"creamFlavourIndex", &GameSharedService::creamFlavourIndex, 6},
        {"coffeeKind", &GameSharedService::coffeeKind, 0},
        {"coffeeTemperature", &GameSharedService::coffeeTemperature, 0},
        {"smoothieFlavour", &GameSharedService::smoothieFlavour, 0},
        {"smoothieCupIndex", &GameSharedService::smoothieCupIndex, 0},
        {"colaGlassIndex", &GameSharedService::colaGlassIndex, 6},
        {"juiceGlassIndex", &GameSharedService::juiceGlassIndex, 0},
        {"iceMouldIndex", &GameSharedService::iceMouldIndex, 0},
        {"iceStickIndex", &GameSharedService::iceStickIndex, 0},
        {"drinkKind", &GameSharedService::drinkKind, 0},
    };
    GameSharedService* s = GameSharedService::getGameInstance();
    // 10004 differs from both expected results, 0 and 6, so a field the reset forgets cannot pass
    // by chance.
    for (const Field& f : fields) s->*f.field = 10004;
    int dummy = 0;
    for (eng::Node* GameSharedService::*node :
         {&GameSharedService::drinkImage, &GameSharedService::juiceDrinkImage, &GameSharedService::smoothieDrinkImage})
        s->*node = reinterpret_cast<eng::Node*>(&dummy);
    s->resetForNewDrink();
    for (const Field& f : fields) EXPECT_EQ(s->*f.field, f.afterReset) << f.name;
    EXPECT_EQ(s->drinkImage, nullptr);
    EXPECT_EQ(s->juiceDrinkImage, nullptr);
    EXPECT_EQ(s->smoothieDrinkImage, nullptr);
}

TEST(SharedState, SavedPictureReportsCountOnlySuccessOnTheMainLoop) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder.
    // Removing the folder first clears what an earlier process with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("ls-shell-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    eng::FileUtils::instance().setWritablePath(dir.string());
    auto& settings = eng::SettingsStore::instance();
    settings.reset();
    // Later checks compare with this number, so the test does not depend on the count starting at
    // 0.
    const int before = settings.getIntegerForKey("CAKE_PICTURE", 0);
    // The shell reports from its own threads.
    std::thread([] {
        // One success and one failure, so the count may rise by one only. The join below ensures
        // both reports are posted before the next check; an unchanged count then means they are
        // waiting, not that the thread is late.
        PXSharers::postPictureDidSave(1);
        PXSharers::postPictureDidSave(0);
    }).join();
    EXPECT_EQ(settings.getIntegerForKey("CAKE_PICTURE", 0), before); // nothing until the main loop runs
    // Runs the queued reports on this thread, which plays the main loop here.
    eng::MainLoopQueue::instance().runPending();
    EXPECT_EQ(settings.getIntegerForKey("CAKE_PICTURE", 0), before + 1);
    // The reset drops the values held in memory, so the next read shows what was really saved.
    settings.reset(); // and it was flushed
    EXPECT_EQ(settings.getIntegerForKey("CAKE_PICTURE", 0), before + 1);
    fs::remove_all(dir);
}

TEST(SharedState, SavedPictureReportsReachTheListenerAfterTheCount) {
    auto& settings = eng::SettingsStore::instance();
    std::vector<std::pair<int, int>> heard; // (ok, CAKE_PICTURE when told)
    // The listener holds references to locals of this test, so it has to be removed before they go
    // out of scope.
    PXSharers::setPictureDidSaveListener(
        [&](int ok) { heard.emplace_back(ok, settings.getIntegerForKey("CAKE_PICTURE", 0)); });
    const int before = settings.getIntegerForKey("CAKE_PICTURE", 0);
    // Called directly instead of posted: count and listener are both done on return, with no queue
    // to run.
    PXSharers::pictureDidSave(1);
    PXSharers::pictureDidSave(0);
    PXSharers::setPictureDidSaveListener({});
    PXSharers::pictureDidSave(0); // nobody listens: nothing breaks
    // With a count of 4 before, the list is {1, 5}, {0, 5}: the success is heard after the count
    // has risen, and the failure is heard too but adds nothing. The third call leaves no entry.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, before + 1}, {0, before + 1}}));
    settings.setIntegerForKey("CAKE_PICTURE", before);
}

// The driver's `state` and the --state launch option read and write the
// fields by name.
TEST(SharedState, FieldsByNameAsText) {
    GameSharedService* s = GameSharedService::getGameInstance();
    s->resetForNewDrink();
    const auto fields = SharedStateFields::list();
    std::vector<std::string> names;
    for (const auto& [name, value] : fields) names.push_back(name);
    // Compares the order as well as the names, so moving a field in the list fails here.
    EXPECT_EQ(names,
              (std::vector<std::string>{"creamContainerIndex", "creamFlavourIndex", "coffeeKind", "coffeeTemperature",
                                        "smoothieFlavour", "smoothieCupIndex", "smoothieDrinkImage", "colaGlassIndex",
                                        "drinkImage", "juiceGlassIndex", "juiceDrinkImage", "iceMouldIndex",
                                        "iceStickIndex", "isFirstShow", "isMusicOn", "drinkKind"}));

    std::string error;
    EXPECT_TRUE(SharedStateFields::set("drinkKind", "800000", error));
    EXPECT_TRUE(SharedStateFields::set("coffeeTemperature", "10006", error));
    EXPECT_TRUE(SharedStateFields::set("isMusicOn", "false", error));
    int dummy = 0;
    s->drinkImage = reinterpret_cast<eng::Node*>(&dummy);
    // "none" clears a picture pointer. The table below shows "set" being refused: text can empty
    // such a field but not fill it.
    EXPECT_TRUE(SharedStateFields::set("drinkImage", "none", error));
    EXPECT_EQ(s->drinkKind, 800000);
    EXPECT_EQ(s->coffeeTemperature, 10006);
    EXPECT_FALSE(s->isMusicOn);
    EXPECT_EQ(s->drinkImage, nullptr);
    for (const auto& [name, value] : SharedStateFields::list()) {
        if (name == "drinkKind") {
            EXPECT_EQ(value, "800000");
        }
    }

    struct Bad {
        const char* field;
        const char* value;
    };
    // Names match by exact case, and a number must be the whole text: no fraction, no leading
    // space, not empty. 99999999999 is past the 2147483647 a 32-bit int can hold. The flag accepts
    // "false" above, but neither "yes" nor "1".
    const Bad bad[] = {
        {"drinkkind", "1"},           {"", "1"},
        {"drinkKind", "abc"},         {"drinkKind", "1.5"},
        {"drinkKind", " 1"},          {"drinkKind", ""},
        {"drinkKind", "99999999999"}, {"isMusicOn", "yes"},
        {"isMusicOn", "1"},           {"drinkImage", "set"},
    };
    for (const Bad& b : bad) {
        // Cleared for each row, or a message from the row before would satisfy the check that an
        // error was given.
        error.clear();
        EXPECT_FALSE(SharedStateFields::set(b.field, b.value, error)) << b.field << "=" << b.value;
        EXPECT_FALSE(error.empty()) << b.field << "=" << b.value;
    }
    EXPECT_EQ(s->drinkKind, 800000) << "a bad value changes nothing";
    s->isMusicOn = true;
    s->resetForNewDrink();
}

// Each integer field takes the choices the game offers, and 0 (nothing
// chosen yet); anything else would have a scene look for pictures that do
// not exist. The error names the range.
TEST(SharedState, IntegerFieldsTakeOnlyTheirRange) {
    GameSharedService* s = GameSharedService::getGameInstance();
    const struct {
        // The first and last accepted values, one refused value, and the range text expected in
        // the error.
        const char *field, *first, *last, *outside, *range;
    } cases[] = {
        {"creamContainerIndex", "0", "7", "8", "0 to 7"},
        {"creamFlavourIndex", "0", "19", "-1", "0 to 19"},
        {"coffeeKind", "10003", "10004", "10005", "10003 or 10004, or 0 (none chosen yet)"},
        {"coffeeTemperature", "10005", "10006", "10004", "10005 or 10006, or 0 (none chosen yet)"},
        {"smoothieFlavour", "0", "3", "4", "0 to 3"},
        {"smoothieCupIndex", "1", "16", "17", "1 to 16, or 0 (none chosen yet)"},
        {"colaGlassIndex", "1", "12", "999999", "1 to 12, or 0 (none chosen yet)"},
        {"juiceGlassIndex", "1", "12", "-1", "1 to 12, or 0 (none chosen yet)"},
        {"iceMouldIndex", "1", "4", "5", "1 to 4, or 0 (none chosen yet)"},
        {"iceStickIndex", "1", "30", "31", "1 to 30, or 0 (none chosen yet)"},
        {"drinkKind", "800000", "800003", "-1", "800000 to 800003, or 0 (none chosen yet)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::string error;
        // "0" is tried for each field, also where the range starts higher, because it stands for
        // nothing chosen yet.
        for (const char* good : {c.first, c.last, "0"}) {
            EXPECT_TRUE(SharedStateFields::set(c.field, good, error)) << good;
        }
        // The loop above left the field at 0. Setting the last value again makes a refused value
        // that still wrote or cleared the field visible. For drinkKind, "800003" is set, "-1" is
        // refused, and the list must still say "800003".
        ASSERT_TRUE(SharedStateFields::set(c.field, c.last, error));
        EXPECT_FALSE(SharedStateFields::set(c.field, c.outside, error));
        EXPECT_EQ(error, std::string(c.field) + " takes " + c.range);
        for (const auto& [name, value] : SharedStateFields::list()) {
            if (name == c.field) {
                EXPECT_EQ(value, c.last) << "a value outside changes nothing";
            }
        }
    }
    s->resetForNewDrink();
}

#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/state/PictureCounter.h"

#include <climits>
#include <filesystem>
#include <fstream>

// A settings file is the player's to break: the picture number reads as 0
// when it is negative or absurd, and never grows past its maximum.
TEST(PictureCounter, OutOfRangeNumbersAreIgnoredAndTheCountStopsAtItsMaximum) {
    // mkdtemp replaces the X's in place, so this has to be a writable array; afterwards it holds
    // the real folder name. The new folder has no pictures, so the stored number alone decides the
    // results.
    char pattern[] = "/tmp/ls-counter-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    eng::FileUtils::instance().setWritablePath(pattern);
    auto& settings = eng::SettingsStore::instance();
    settings.reset();
    const struct {
        // The number put in the settings, what next() makes of it, and what next() gives after one
        // advance.
        int stored, next, afterAdvance;
    } cases[] = {
        {0, 0, 1},
        {7, 7, 8},
        {-1, 0, 1},
        {INT_MIN, 0, 1},
        {PictureCounter::kMax - 1, PictureCounter::kMax - 1, PictureCounter::kMax},
        {PictureCounter::kMax, PictureCounter::kMax, PictureCounter::kMax},
        {PictureCounter::kMax + 1, 0, 1},
        {INT_MAX, 0, 1},
    };
    for (const auto& c : cases) {
        settings.setIntegerForKey(PictureCounter::kKey, c.stored);
        EXPECT_EQ(PictureCounter::next(), c.next) << c.stored;
        // Advancing succeeds at the maximum too, where the number just stays: kMax gives kMax
        // again. One above it counts as damaged, reads as 0 and advances to 1.
        EXPECT_TRUE(PictureCounter::advance()) << c.stored;
        EXPECT_EQ(PictureCounter::next(), c.afterAdvance) << c.stored;
    }
    settings.reset();
    eng::FileUtils::instance().setWritablePath("");
    std::filesystem::remove_all(pattern);
}

// The pictures in the folder count too: a settings file that is lost,
// damaged or behind them never has a save replace one, and only the names
// the game writes are pictures.
TEST(PictureCounter, TheNextNumberIsPastEveryPictureInTheFolder) {
    const struct {
        const char* what;
        int stored; // -1: absent
        std::vector<std::string> names;
        // The larger of the valid stored number and the highest picture number plus one. Stored 2
        // with 4.png present gives 5; stored 9 gives 9; stored -7 is ignored, so 1.png gives 2.
        int next;
    } cases[] = {
        {"absent, five pictures", -1, {"0.png", "1.png", "2.png", "3.png", "4.png"}, 5},
        {"behind", 2, {"0.png", "1.png", "2.png", "3.png", "4.png"}, 5},
        {"ahead (pictures deleted)", 9, {"0.png", "4.png"}, 9},
        {"ignored out of range", -7, {"0.png", "1.png"}, 2},
        {"a folder under a picture's name", 0, {"0.png", "6.png/"}, 7},
        {"names the game never writes",
         0,
         {"05.png", "-1.png", "+3.png", "7.png.XXXXXX", "x.png", ".png", "8.PNG", "1000000.png", "99999999999.png"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char pattern[] = "/tmp/ls-counter-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        const std::string folder = std::string(pattern) + "/";
        eng::FileUtils::instance().setWritablePath(folder);
        auto& settings = eng::SettingsStore::instance();
        settings.reset();
        if (c.stored != -1) settings.setIntegerForKey(PictureCounter::kKey, c.stored);
        for (const std::string& name : c.names) {
            // A trailing slash in the table asks for a folder. It takes up the name like a file
            // would, so "6.png/" moves the next number to 7.
            if (name.back() == '/') std::filesystem::create_directory(folder + name);
            else std::ofstream(folder + name) << "x";
        }
        EXPECT_EQ(PictureCounter::next(), c.next);
        // The shell reports the picture saved under that number.
        std::ofstream(folder + std::to_string(c.next) + ".png") << "x";
        // Advancing comes after the picture exists, as in a real save. In the "behind" row 5.png
        // is written, the stored number becomes 6, and 5 leads the list of pictures.
        EXPECT_TRUE(PictureCounter::advance());
        settings.reset();
        // The default of -1 tells a key that was never saved from a stored number.
        EXPECT_EQ(settings.getIntegerForKey(PictureCounter::kKey, -1), c.next + 1);
        EXPECT_EQ(PictureCounter::onDisk().front(), c.next) << "newest first";
        settings.reset();
        eng::FileUtils::instance().setWritablePath("");
        std::filesystem::remove_all(pattern);
    }
}
