// Every sound's bytes match its extension: ".wav" is 16-bit PCM RIFF and
// ".mp3" a chain of MPEG-1 Layer III frames from start to end.
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace restest {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes readAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

uint32_t le32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t le16(const Bytes& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Empty when the file is a sane PCM16 WAV, else what is wrong.
std::string wavProblem(const Bytes& b) {
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        return "not RIFF WAVE";
    if (le32(b, 4) + 8 != b.size()) return "RIFF size does not match the file";
    bool haveFormat = false;
    uint16_t channels = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le32(b, at + 4);
        if (at + 8 + size > b.size()) return "chunk runs past the end";
        if (!std::memcmp(b.data() + at, "fmt ", 4)) {
            if (size < 16 || le16(b, at + 8) != 1) return "not PCM";
            channels = le16(b, at + 10);
            const uint32_t rate = le32(b, at + 12);
            if (le16(b, at + 22) != 16) return "not 16-bit";
            if (channels < 1 || channels > 2 || rate < 8000 || rate > 48000) return "odd channels or rate";
            if (le32(b, at + 16) != rate * channels * 2 || le16(b, at + 20) != channels * 2)
                return "inconsistent byte rate";
            haveFormat = true;
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            if (!haveFormat) return "data before fmt";
            if (size == 0 || size % (channels * 2)) return "empty or ragged data";
            // Clipped runs are loud distortion: a normalised sound never reaches full scale.
            int run = 0;
            for (size_t i = at + 8; i + 1 < at + 8 + size; i += 2) {
                const int16_t v = int16_t(le16(b, i));
                run = (v == 32767 || v == -32768 || v == -32767) ? run + 1 : 0;
                if (run >= 3) return "clipped samples";
            }
            return "";
        }
        at += 8 + size + (size & 1);
    }
    return "no data chunk";
}

// Length in bytes of the MPEG-1 Layer III frame starting at `at`, or 0.
size_t mp3FrameLength(const Bytes& b, size_t at) {
    static const int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates[4] = {44100, 48000, 32000, 0};
    if (at + 4 > b.size()) return 0;
    if (b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) return 0;                // frame sync
    if (((b[at + 1] >> 3) & 3) != 3 || ((b[at + 1] >> 1) & 3) != 1) return 0; // MPEG-1, Layer III
    const int bitrate = kbps[b[at + 2] >> 4], rate = rates[(b[at + 2] >> 2) & 3];
    if (!bitrate || !rate) return 0;
    return size_t(144000 * bitrate / rate + ((b[at + 2] >> 1) & 1));
}

// Empty when the file is frames back to back (after an optional ID3v2 tag).
std::string mp3Problem(const Bytes& b) {
    size_t at = 0;
    if (b.size() >= 10 && !std::memcmp(b.data(), "ID3", 3))
        at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    int frames = 0;
    while (at < b.size()) {
        const size_t len = mp3FrameLength(b, at);
        if (!len) {
            // A trailing ID3v1 tag is the only other thing allowed.
            if (b.size() - at == 128 && !std::memcmp(b.data() + at, "TAG", 3)) break;
            return frames ? "frame " + std::to_string(frames) + " does not follow the one before"
                          : "no MPEG-1 Layer III frame sync";
        }
        if (at + len > b.size() && frames == 0) return "truncated first frame";
        at += len;
        ++frames;
    }
    if (frames < 3) return "too few frames to be a sound";
    return "";
}

TEST(Sounds, EncodingMatchesTheExtension) {
    ResourceList list;
    LOAD_RESOURCE_LIST_OR_SKIP(list);
    int checked = 0;
    for (const std::string& name : list.files) {
        const bool wav = endsWith(name, ".wav"), mp3 = endsWith(name, ".mp3");
        if (!wav && !mp3) continue;
        const auto path = resourceDir() / name;
        if (!std::filesystem::exists(path)) continue; // reported as missing elsewhere
        const Bytes bytes = readAll(path);
        EXPECT_EQ(wav ? wavProblem(bytes) : mp3Problem(bytes), "") << name;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no sound was there to check";
}

// The checks above, on bytes made by hand, so that they can tell bad from good.
TEST(Sounds, CheckersRejectWhatTheyShould) {
    Bytes frame(4 + 257, 0); // 80 kbps at 44.1 kHz: 144000 * 80 / 44100 = 261 bytes
    frame[0] = 0xff, frame[1] = 0xfb, frame[2] = 0x60, frame[3] = 0xc4;
    Bytes stream;
    for (int i = 0; i < 4; ++i) stream.insert(stream.end(), frame.begin(), frame.end());
    EXPECT_EQ(mp3Problem(stream), "");
    Bytes broken = stream;
    broken[261 * 2] = 0;
    EXPECT_NE(mp3Problem(broken), "");
    Bytes riffInMp3 = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    EXPECT_NE(mp3Problem(riffInMp3), "");
    Bytes layer2 = stream;
    layer2[1] = 0xfd; // Layer II
    EXPECT_NE(mp3Problem(layer2), "");
    EXPECT_NE(wavProblem(stream), "");
}

} // namespace
} // namespace restest
