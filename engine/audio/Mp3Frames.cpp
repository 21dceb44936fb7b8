/*
 * Checks MP3 data by its headers alone, without decoding any audio. Each frame header yields that
 * frame's length, which leads to the next header, so one bad header ends the walk. Both public
 * functions share the tag and header parsers: one looks only at the start of the data, the other
 * follows the chain as far as it goes.
 */
#include "engine/audio/Mp3Frames.h"

namespace eng::audio {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kId3v1Bytes = 128;

// kbit/s by [MPEG-1?][layer 1..3][index 1..14].
constexpr int kBitrates[2][3][15] = {
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
};
// Hz by [version bits 0 (2.5), 2 (2), 3 (1)][index 0..2].
constexpr int kSampleRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

// Length of the frame whose header starts at p, 0 when it is not one.
// Free-format frames (bitrate index 0) have no length in their header and
// are not followed.
std::size_t frameLength(const std::uint8_t* p) {
    // Reads p[0] to p[2], so the caller must first make sure a whole header is there. The eleven
    // sync bits must all be set.
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return 0;
    const int version = (p[1] >> 3) & 3;   // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layerBits = (p[1] >> 1) & 3; // 1: III, 2: II, 3: I
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    const int layer = 4 - layerBits;
    const bool mpeg1 = version == 3;
    const long bitrate = kBitrates[mpeg1 ? 1 : 0][layer - 1][bitrateIndex] * 1000L;
    const long rate = kSampleRates[version][rateIndex];
    if (layer == 1) return static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
    const long perFrame = layer == 3 && !mpeg1 ? 72 : 144;
    // Integer division drops the fraction: bytes FF FB 90 mean MPEG-1 layer III, 128 kbit/s at
    // 44100 Hz, so 144 * 128000 / 44100 gives 417, or 418 with padding.
    return static_cast<std::size_t>(perFrame * bitrate / rate + padding);
}

std::size_t id3v2Length(const std::uint8_t* data, std::size_t size) {
    if (size < 10 || data[0] != 'I' || data[1] != 'D' || data[2] != '3') return 0;
    for (int i = 6; i < 10; ++i)
        if (data[i] & 0x80) return 0; // not a synch-safe size
    // Each byte carries seven bits: 00 00 02 01 is 2 * 128 + 1 = 257, so 267 with the 10-byte tag
    // header.
    std::size_t length = 10 + ((std::size_t(data[6]) << 21) | (std::size_t(data[7]) << 14) |
                               (std::size_t(data[8]) << 7) | std::size_t(data[9]));
    if (data[5] & 0x10) length += 10; // footer
    return length;
}

} // namespace

bool looksLikeMp3(const std::uint8_t* data, std::size_t size) {
    if (!data) return false;
    if (id3v2Length(data, size) > 0) return true;
    return size >= kHeaderBytes && frameLength(data) > 0;
}

Mp3Walk walkMp3Frames(const std::uint8_t* data, std::size_t size) {
    Mp3Walk walk;
    if (!data) return walk;
    std::size_t at = id3v2Length(data, size);
    // A tag can claim more bytes than the data holds; going on would wrap the unsigned size - at.
    if (at > size) return walk;
    walk.endOfLast = at;
    while (size - at >= kHeaderBytes) {
        const std::size_t length = frameLength(data + at);
        // A length of 0 would leave the loop stuck at the same offset.
        if (length < kHeaderBytes || length > size - at) break;
        at += length;
        ++walk.frames;
        walk.endOfLast = at;
    }
    const std::size_t rest = size - walk.endOfLast;
    // The loop leaves at equal to endOfLast, so a rest of 128 bytes keeps these three reads in
    // range.
    const bool tagOnly = rest == kId3v1Bytes && data[at] == 'T' && data[at + 1] == 'A' && data[at + 2] == 'G';
    walk.whole = walk.frames > 0 && (rest == 0 || tagOnly);
    return walk;
}

} // namespace eng::audio
