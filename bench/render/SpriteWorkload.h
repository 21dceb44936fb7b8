/*
 * Turns three command-line numbers into a repeatable set of sprites and prints the timing in one
 * common format. A program checks its arguments with parseArgs, uploads the picture from
 * atlasPixels, then converts each placement to its own coordinates, taking the atlas column as
 * cell % 4 and the row as cell / 4. No state survives a call, so equal arguments give equal work.
 */
#pragma once

// The sprite benchmark's workload, shared by the engine and the SDL
// variant so that both draw exactly the same thing.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

constexpr int kFrameW = 640, kFrameH = 960;     // pixels
constexpr float kDesignW = 320, kDesignH = 480; // points
constexpr int kAtlasSide = 256;                 // pixels, 4 x 4 cells
constexpr int kCell = 64;
constexpr std::uint32_t kSeed = 12345;

struct Args {
    int sprites = 1000;
    int size = 64;
    int frames = 100;
};

// All three numbers are required; the defaults in Args do not fill in for a missing one. Text that
// is not a number reads as 0 and is refused.
inline bool parseArgs(int argc, char** argv, Args& a) {
    if (argc != 4) return false;
    a.sprites = std::atoi(argv[1]);
    a.size = std::atoi(argv[2]);
    a.frames = std::atoi(argv[3]);
    return a.sprites > 0 && a.size > 0 && a.frames > 0;
}

// Straight-alpha RGBA: 16 soft-edged discs in different colours.
inline std::vector<std::uint8_t> atlasPixels() {
    std::vector<std::uint8_t> px(kAtlasSide * kAtlasSide * 4, 0);
    for (int cell = 0; cell < 16; ++cell) {
        const int cx = (cell % 4) * kCell, cy = (cell / 4) * kCell;
        // Red runs from 64 to 244 and green from 255 down to 45 without leaving a byte; blue
        // wraps, so cell 3 gives 291 & 255 = 35.
        const std::uint8_t r = static_cast<std::uint8_t>(64 + 12 * cell),
                           g = static_cast<std::uint8_t>(255 - 14 * cell),
                           b = static_cast<std::uint8_t>((cell * 97) & 255);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const float dx = x + 0.5f - kCell / 2.0f, dy = y + 0.5f - kCell / 2.0f;
                const float d = std::sqrt(dx * dx + dy * dy) / (kCell / 2.0f);
                // Opaque up to 0.6 of the radius, then a straight fall to 0 at the rim: d = 0.9
                // gives 0.25, stored as 64.
                const float alpha = d >= 1 ? 0 : (d < 0.6f ? 1 : (1 - d) / 0.4f);
                std::uint8_t* p = &px[((cy + y) * kAtlasSide + cx + x) * 4];
                p[0] = r, p[1] = g, p[2] = b, p[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
            }
    }
    return px;
}

struct Placement {
    float x, y; // centre, design points
    int cell;
};

// A fixed 32-bit LCG so that every run and both variants agree.
inline std::vector<Placement> placements(int n, float size) {
    std::uint32_t state = kSeed;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result stays below 1.
        return (state >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Placement> out(static_cast<std::size_t>(n));
    for (Placement& p : out) {
        // Each sprite takes three numbers in the order x, y, cell; another order would change the
        // whole layout. At size 64, x lies between 32 and 288, which keeps the sprite inside the
        // frame.
        p.x = size / 2 + next() * (kDesignW - size);
        p.y = size / 2 + next() * (kDesignH - size);
        p.cell = static_cast<int>(next() * 16) & 15;
    }
    return out;
}

inline void report(const Args& a, double msPerFrame, long drawCalls) {
    std::printf("sprites=%d size=%d frames=%d ms_per_frame=%.3f draw_calls=%ld\n", a.sprites, a.size, a.frames,
                msPerFrame, drawCalls);
}

} // namespace bench
