/*
 * Checks the walk over MP3 frames on bytes built in memory, then on the packaged sounds, and
 * finally through the audio engine. The helpers build streams whose frame size is known, so the
 * expected offsets are plain multiples of it. The last case plays damaged files and collects the
 * reported problems through a sink that refers to a local list, so the sink is cleared on each way
 * out once it is set.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mp3Frames.h"
#include "engine/base/Problems.h"
#include "engine/storage/FileUtils.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using eng::audio::looksLikeMp3;
using eng::audio::walkMp3Frames;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame.
constexpr std::size_t kFrame = 417;

// Builds n equal frames back to back, so frame i starts at byte i * 417.
std::string frames(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        // The filler is not 0xFF, so no byte in a frame's body can be taken for the start of a
        // header.
        std::string frame(kFrame, '\x55');
        // 0xFF 0xFB is the sync pattern with MPEG-1 layer III and no checksum, 0x90 selects 128
        // kbit/s at 44.1 kHz without padding. The size follows as 144 * 128000 / 44100 = 417.9,
        // cut to 417.
        frame[0] = '\xFF', frame[1] = '\xFB', frame[2] = '\x90', frame[3] = '\x00';
        out += frame;
    }
    return out;
}

std::string id3v2(std::size_t bodyBytes) {
    std::string tag = "ID3\x03";
    // The zero bytes are appended one by one, because a NUL inside the literal would end it early.
    tag += '\0';
    tag += '\0';
    // The tag size is stored with seven bits to a byte, highest first. A body of 300 is 2 * 128 +
    // 44, giving the bytes 0, 0, 2, 44; with the 10-byte header the tag takes up 310 bytes.
    for (int shift : {21, 14, 7, 0}) tag += static_cast<char>((bodyBytes >> shift) & 0x7F);
    return tag + std::string(bodyBytes, '\0');
}

eng::audio::Mp3Walk walk(const std::string& bytes) {
    return walkMp3Frames(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

TEST(Mp3Frames, FollowsTheFramesToTheEndOrToWhereTheyBreak) {
    const std::string good = frames(5);
    // "TAG" plus 125 bytes makes the fixed 128 bytes of an ID3v1 tag at the end.
    const std::string tagged = id3v2(300) + good + "TAG" + std::string(125, ' ');
    // endOfLast is the offset just past the last complete frame. With tags it is 310 + 5 * 417 =
    // 2395, so the leading tag counts and the trailing one does not, yet the file is whole. Cut by
    // 100 bytes, the fifth frame is incomplete, leaving four frames ending at 1668. Frames that
    // follow garbage are not picked up again.
    const struct {
        const char* what;
        std::string bytes;
        bool whole;
        std::size_t frames, endOfLast;
    } cases[] = {
        {"plain frames", good, true, 5, 5 * kFrame},
        {"ID3v2 and ID3v1 tags", tagged, true, 5, 310 + 5 * kFrame},
        {"cut in the last frame", good.substr(0, 5 * kFrame - 100), false, 4, 4 * kFrame},
        {"cut in the first frame", good.substr(0, 333), false, 0, 0},
        {"garbage after two frames", frames(2) + "garbage, not a frame header" + frames(2), false, 2, 2 * kFrame},
        {"trailing bytes", good + "xx", false, 5, 5 * kFrame},
        {"a tag bigger than the file", id3v2(300).substr(0, 100), false, 0, 0},
        {"empty", "", false, 0, 0},
        {"a WAV file", "RIFF\x24\0\0\0WAVEfmt ", false, 0, 0},
    };
    for (const auto& c : cases) {
        auto w = walk(c.bytes);
        EXPECT_EQ(w.whole, c.whole) << c.what;
        EXPECT_EQ(w.frames, c.frames) << c.what;
        EXPECT_EQ(w.endOfLast, c.endOfLast) << c.what;
    }
    const auto* wav = reinterpret_cast<const std::uint8_t*>("RIFF\x24\0\0\0WAVEfmt ");
    EXPECT_FALSE(looksLikeMp3(wav, 16));
    EXPECT_TRUE(looksLikeMp3(reinterpret_cast<const std::uint8_t*>(good.data()), good.size()));
    EXPECT_TRUE(looksLikeMp3(reinterpret_cast<const std::uint8_t*>(tagged.data()), tagged.size()));
}

TEST(Mp3Frames, EveryPackagedMp3IsWhole) {
    const char* dir = std::getenv("LS_RESOURCE_DIR");
    if (!dir) GTEST_SKIP() << "LS_RESOURCE_DIR not set";
    int checked = 0;
    for (const char* name : {"game.mp3", "drink.mp3", "bite.mp3", "pour_water.mp3", "icemaker.mp3"}) {
        const std::string bytes = readFile(std::string(dir) + "/" + name);
        // A sound with no bytes is passed over as not built, so a partly built folder still has
        // its other files checked.
        if (bytes.empty()) continue;
        EXPECT_TRUE(walk(bytes).whole) << name;
        ++checked;
    }
    // Reports a skip when nothing was checked, so an empty folder does not look like a pass.
    if (checked == 0) GTEST_SKIP() << "generated resources not built";
}

// Damaged and missing sounds are named once each, however often they are
// played; a damaged MP3 never reaches the decoder.
TEST(Mp3Frames, BrokenSoundsAreNamedOnceAndStaySilent) {
    TempFolder folder;
    // Of 1000 bytes the first two frames fill 834 and the third is cut short, which is where the
    // expected message puts the damage.
    writeFile(folder / "cut.mp3", frames(5).substr(0, 1000));
    writeFile(folder / "empty.wav", "");
    writeFile(folder / "noise.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
    eng::FileUtils::instance().setResourceRoot(folder.path());
    std::vector<std::string> lines;
    eng::setProblemSink([&](const std::string& line) { lines.push_back(line); });
    auto& audio = eng::AudioEngine::instance();
    if (audio.isSilent()) {
        // The sink refers to lines, so it must be cleared before this early exit destroys the
        // list.
        eng::setProblemSink({});
        eng::FileUtils::instance().setResourceRoot("");
        GTEST_SKIP() << "no audio device, even a dummy one";
    }
    // Three rounds, and cut.mp3 is tried as music as well, yet each file may add just one line.
    for (int i = 0; i < 3; ++i) {
        for (const char* file : {"cut.mp3", "empty.wav", "noise.wav", "missing.wav"})
            EXPECT_FALSE(audio.isEffectPlaying(audio.playEffect(file, false))) << file;
        audio.playBackgroundMusic("cut.mp3", true);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
    audio.end();
    eng::setProblemSink({});
    eng::FileUtils::instance().setResourceRoot("");
    // Fatal on purpose: the checks below index four entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "sound cut.mp3: damaged MP3 data at byte 834 of 1000, not played");
    EXPECT_EQ(lines[1], "sound empty.wav: empty file");
    // Only the start is compared, since the reason in the brackets is the decoder's own wording.
    // Searching backwards from position 0 can match at the very beginning or not at all.
    EXPECT_EQ(lines[2].rfind("sound noise.wav: cannot be decoded (", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "sound missing.wav: missing");
}
