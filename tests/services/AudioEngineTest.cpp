/*
 * Drives the audio engine through its public calls and compares what it reports and answers. The
 * fixture puts generated WAV files in a temporary folder, makes that folder the resource root and
 * gathers the engine's event lines in record. Engine and FileUtils are singletons shared by the
 * whole process, so TearDown detaches the listener, ends the engine and drops the folder before
 * the next case. Cases that need sounds to be really mixed build on a second fixture, which skips
 * them when no device opens. Looping sounds stand for "still playing", because a short one-shot
 * could end between two checks.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/storage/FileUtils.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

using eng::AudioEngine;
using testing_support::makeWav;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// Polls until cond holds; the dummy driver mixes in real time.
bool eventually(const std::function<bool()>& cond) {
    // Five seconds is far above the 30 ms of the shortest sound, so a slow machine passes and a
    // sound that never ends still fails the case instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!cond()) {
        // The deadline is looked at only after cond has failed, so a condition that already holds
        // returns true without sleeping.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Holds the sound folder and the recorded lines. The listener refers to this object, so it must be
// detached before the object goes away.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(sounds / "blip.wav", makeWav(0.03));
        writeFile(sounds / "long.wav", makeWav(3.0));
        // The length is passed because the text holds NUL bytes; without it the string would end
        // after the fifth byte. The 23 bytes are an 8-byte RIFF header, "WAVE", "fmt " and seven
        // bytes of junk, so the file starts like a WAV but has no usable format block.
        writeFile(sounds / "broken.wav", std::string("RIFF\x10\0\0\0WAVEfmt garbage", 23));
        eng::FileUtils::instance().setResourceRoot(sounds.path());
        audio().setEventListener([this](const std::string& line) { record.push_back(line); });
    }
    void TearDown() override {
        // Detached before end(), so nothing the engine does from here on can reach a record that
        // is about to be destroyed.
        audio().setEventListener(nullptr);
        audio().end();
        eng::FileUtils::instance().setResourceRoot("");
    }
    static AudioEngine& audio() { return AudioEngine::instance(); }
    TempFolder sounds;
    std::vector<std::string> record;
};

// Cases that listen to what the mixer does, so they need a device (the
// dummy driver is enough).
class AudioPlaybackTest : public AudioEngineTest {
protected:
    void SetUp() override {
        // The base runs first so that the folder and listener exist either way. A skip here keeps
        // the test body from running, while TearDown still does its work.
        AudioEngineTest::SetUp();
        if (audio().isSilent()) GTEST_SKIP() << "no audio device, even a dummy one";
    }
};

// The game.mp3 named here is not in the folder, so this also shows that a request is reported
// whether or not its file can be played.
TEST_F(AudioEngineTest, RecordsEveryRequestInOrder) {
    audio().preloadBackgroundMusic("game.mp3");
    audio().playBackgroundMusic("game.mp3", true);
    audio().setBackgroundMusicVolume(0.2f);
    audio().preloadEffect("blip.wav");
    unsigned loop = audio().playEffect("long.wav", true);
    unsigned once = audio().playEffect("blip.wav");
    audio().pauseEffect(loop);
    audio().resumeEffect(loop);
    audio().stopEffect(loop);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopAllEffects();
    audio().setEffectsVolume(0.5f);
    audio().unloadEffect("blip.wav");
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    audio().stopBackgroundMusic();

    // Ids depend on how many effects earlier cases started in the same process, so the expected
    // lines are built from the returned values rather than fixed numbers.
    const std::string l = std::to_string(loop), o = std::to_string(once);
    std::vector<std::string> expected = {
        "audio preload game.mp3",
        "audio music play game.mp3 loop",
        "audio music volume 0.2",
        "audio preload blip.wav",
        "audio play long.wav loop id=" + l,
        "audio play blip.wav id=" + o,
        "audio pause id=" + l,
        "audio resume id=" + l,
        "audio stop id=" + l,
        "audio pauseall",
        "audio resumeall",
        "audio stopall",
        "audio effects volume 0.5",
        "audio unload blip.wav",
        "audio music pause",
        "audio music resume",
        "audio music stop",
    };
    // Compares the whole list, so an extra, missing or reordered line fails as surely as a wrong
    // one.
    EXPECT_EQ(record, expected);
}

// A sound that cannot be loaded still uses up an id, and end() does not restart the count, so a <
// b < c holds across both. Zero is not handed out for the first sound either.
TEST_F(AudioEngineTest, IdsAreNeverReused) {
    unsigned a = audio().playEffect("blip.wav");
    unsigned b = audio().playEffect("missing.wav");
    audio().end();
    unsigned c = audio().playEffect("blip.wav");
    EXPECT_NE(a, 0u);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

TEST_F(AudioPlaybackTest, StaleIdDoesNotTouchTheSoundThatTookItsChannel) {
    unsigned stale = audio().playEffect("blip.wav");
    // The short sound has to finish by itself first; only then is its channel free for the next
    // one.
    ASSERT_TRUE(eventually([&] { return !audio().isEffectPlaying(stale); }));
    unsigned fresh = audio().playEffect("long.wav", true); // takes the freed channel
    ASSERT_TRUE(audio().isEffectPlaying(fresh));

    // Pausing and stopping through the old id must both miss the new sound, although it sits on
    // the channel the old id once named.
    audio().pauseEffect(stale);
    EXPECT_TRUE(audio().isEffectPlaying(fresh));
    audio().stopEffect(stale);
    EXPECT_TRUE(audio().isEffectPlaying(fresh));
    EXPECT_FALSE(audio().isEffectPlaying(stale));

    audio().stopEffect(fresh);
    EXPECT_FALSE(audio().isEffectPlaying(fresh));
    // The same check for an id that was stopped by hand instead of running out.
    unsigned next = audio().playEffect("long.wav");
    audio().stopEffect(fresh); // stopped id, channel reused again
    EXPECT_TRUE(audio().isEffectPlaying(next));
}

TEST_F(AudioPlaybackTest, LoopingEffectsRunUntilStoppedById) {
    unsigned looped = audio().playEffect("blip.wav", true);
    unsigned other = audio().playEffect("blip.wav", true);
    unsigned once = audio().playEffect("blip.wav");
    // The one-shot was started last, so once it has ended both loops have been running for longer
    // than one pass of the file.
    ASSERT_TRUE(eventually([&] { return !audio().isEffectPlaying(once); }));
    EXPECT_TRUE(audio().isEffectPlaying(looped)); // well past its 30 ms

    audio().pauseEffect(looped);
    EXPECT_TRUE(audio().isEffectPaused(looped));
    // Paused and playing exclude each other: a paused effect answers false here until it is
    // resumed.
    EXPECT_FALSE(audio().isEffectPlaying(looped));
    audio().resumeEffect(looped);
    EXPECT_TRUE(audio().isEffectPlaying(looped));

    audio().stopEffect(looped);
    EXPECT_FALSE(audio().isEffectPlaying(looped));
    // Stopping clears both states, so a stopped id is neither playing nor paused.
    EXPECT_FALSE(audio().isEffectPaused(looped));
    EXPECT_TRUE(audio().isEffectPlaying(other));

    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(other));
}

TEST_F(AudioPlaybackTest, UnloadStopsTheFilesSounds) {
    unsigned looped = audio().playEffect("blip.wav", true);
    unsigned other = audio().playEffect("long.wav", true);
    audio().unloadEffect("blip.wav");
    EXPECT_FALSE(audio().isEffectPlaying(looped));
    EXPECT_TRUE(audio().isEffectPlaying(other));
    EXPECT_TRUE(audio().isEffectPlaying(audio().playEffect("blip.wav", true))); // loads again
}

TEST_F(AudioPlaybackTest, MissingOrUndecodableFilesGiveIdsThatDoNothing) {
    unsigned playing = audio().playEffect("long.wav", true);
    // Four ways to fail: no such file, a file that does not decode, a name leading out of the
    // resource root, and an empty name. Each still gets an id of its own, and pausing or stopping
    // that id must leave the first loop alone.
    for (const char* file : {"missing.wav", "broken.wav", "../outside.wav", ""}) {
        audio().preloadEffect(file);
        unsigned id = audio().playEffect(file, true);
        EXPECT_NE(id, playing) << file;
        EXPECT_FALSE(audio().isEffectPlaying(id)) << file;
        audio().pauseEffect(id);
        audio().stopEffect(id);
        audio().playBackgroundMusic(file, true);
        EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << file;
    }
    EXPECT_TRUE(audio().isEffectPlaying(playing));
}

TEST_F(AudioPlaybackTest, ManyOverlappingEffectsAllGetChannels) {
    std::vector<unsigned> ids;
    // Loops, so that none of the 40 can finish while the rest are being started and checked.
    for (int i = 0; i < 40; ++i) ids.push_back(audio().playEffect("long.wav", true));
    for (unsigned id : ids) EXPECT_TRUE(audio().isEffectPlaying(id)) << id;
}

TEST_F(AudioPlaybackTest, BackgroundMusicPlaysPausesAndStops) {
    audio().preloadBackgroundMusic("long.wav");
    audio().playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    // The loop argument is left out here, and its default has to mean "play once" for the wait
    // below to succeed.
    audio().playBackgroundMusic("blip.wav"); // once: ends by itself
    EXPECT_TRUE(eventually([] { return !audio().isBackgroundMusicPlaying(); }));
}

// Values above 1 become 1 and values below 0 become 0, and the reported line carries the clamped
// value: 2.0 in gives "audio music volume 1". NaN compares false with everything, so a clamp made
// of plain comparisons could let it through; it has to come out as 0.
TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float in, out;
        const char* line;
    } cases[] = {{0.2f, 0.2f, "0.2"}, {2.0f, 1.0f, "1"}, {-1.0f, 0.0f, "0"}, {std::nanf(""), 0.0f, "0"}};
    for (const Case& c : cases) {
        // Emptied per case, so that each comparison sees just the two lines of its own volume
        // calls.
        record.clear();
        audio().setBackgroundMusicVolume(c.in);
        audio().setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.out);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.out);
        EXPECT_EQ(record, (std::vector<std::string>{std::string("audio music volume ") + c.line,
                                                    std::string("audio effects volume ") + c.line}));
    }
}

TEST_F(AudioPlaybackTest, PackagedSoundsDecode) {
    const char* dir = std::getenv("LS_RESOURCE_DIR");
    // Replaces the fixture's folder with the packaged resources; TearDown undoes it. With the
    // variable unset, the empty root selects the default folder.
    eng::FileUtils::instance().setResourceRoot(dir ? dir : "");
    if (!eng::FileUtils::instance().isFileExist("drink.mp3") || !eng::FileUtils::instance().isFileExist("game.mp3"))
        GTEST_SKIP() << "generated resources not built";
    unsigned id = audio().playEffect("drink.mp3", true);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    audio().playBackgroundMusic("game.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

// Without any device the engine still answers and reports, but is silent.
TEST_F(AudioEngineTest, KeepsRecordingWhenNoDeviceOpens) {
    // Ends the engine so that its next use has to open a device again, this time with the driver
    // name set below.
    audio().end();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because a later setenv may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // This call makes the engine try to open a device, so it has to happen while the bad driver
    // name is in place.
    bool silent = audio().isSilent();
    // Restored before the assertion, which would leave the function on failure and pass the bad
    // driver on to later cases.
    old ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(silent);

    record.clear();
    unsigned id = audio().playEffect("long.wav", true);
    EXPECT_FALSE(audio().isEffectPlaying(id));
    audio().stopEffect(id);
    audio().playBackgroundMusic("long.wav", true);
    // Music differs from effects here: without a device an effect counts as not playing, while
    // music counts as playing from the play request until it is stopped.
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(record, (std::vector<std::string>{"audio play long.wav loop id=" + std::to_string(id),
                                                "audio stop id=" + std::to_string(id), "audio music play long.wav loop",
                                                "audio music stop"}));
}

} // namespace
