// What the game hears: each sound decoded as the audio engine decodes it,
// then checked for level, length and, for the looping ones, the seam.
#include "ResourceList.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <string>
#include <vector>

namespace restest {
namespace {

constexpr int kRate = 44100;

class SoundLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No sound card is needed to decode; keep a driver the caller chose.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        open_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (open_) Mix_CloseAudio();
        SDL_Quit();
    }

    // Mono samples in [-1, 1); empty when the file does not decode.
    static std::vector<float> decode(const std::string& name) {
        std::vector<float> out;
        Mix_Chunk* chunk = Mix_LoadWAV((resourceDir() / name).c_str());
        if (!chunk) return out;
        const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) out.push_back(s[i] / 32768.0f);
        Mix_FreeChunk(chunk);
        return out;
    }

    static bool open_;
};
bool SoundLevels::open_ = false;

double dbfs(double v) { return 20 * std::log10(std::max(v, 1e-9)); }

// The RMS of the loudest 50 ms, the way the generator normalises.
double loudness(const std::vector<float>& x) {
    const size_t w = kRate / 20;
    double sum = 0, best = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += double(x[i]) * x[i];
        if (i >= w) sum -= double(x[i - w]) * x[i - w];
        best = std::max(best, sum);
    }
    return std::sqrt(best / w);
}

struct SoundCase {
    const char* name;
    bool loops;
    double maxSeconds;
};

const SoundCase kSounds[] = {
    {"game.mp3", true, 30},         {"time_count.mp3", true, 3},    {"pour_water.mp3", true, 3},
    {"drink.mp3", true, 3},         {"drink_empty.mp3", true, 3},   {"icemaker.mp3", true, 3},
    {"pouring.mp3", true, 3},       {"juicing.mp3", true, 3},       {"oven_end.mp3", false, 3},
    {"oven_start.mp3", false, 2},   {"sub_button.wav", false, 0.5}, {"main_button.wav", false, 0.8},
    {"bite.mp3", false, 1},         {"cut.mp3", false, 1},          {"roll_flour.mp3", false, 2},
    {"drag_down.mp3", false, 1},    {"water_drop.mp3", false, 1},   {"Water_Drop.mp3", false, 1},
    {"coffee_beans.mp3", false, 3},
};

TEST_F(SoundLevels, SoundsAreSoftShortAndEvenlyLoud) {
    ASSERT_TRUE(open_) << Mix_GetError();
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.name);
        if (!std::filesystem::exists(resourceDir() / c.name)) continue; // reported as missing elsewhere
        const std::vector<float> x = decode(c.name);
        ASSERT_FALSE(x.empty()) << Mix_GetError();
        float peak = 0;
        for (float v : x) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(dbfs(peak), -1.0) << "too close to clipping";
        const double level = dbfs(loudness(x));
        EXPECT_TRUE(level > -26 && level < -12) << "loudest moment at " << level << " dBFS";
        EXPECT_LE(x.size(), c.maxSeconds * kRate);
        if (std::string(c.name) == "game.mp3") {
            EXPECT_GE(x.size(), 20.0 * kRate) << "the tune repeats too often";
        }
    }
}

// A looping sound restarts without a click: the step from its last sample to
// its first is no bigger than the steps it makes anyway.
TEST_F(SoundLevels, LoopsMeetThemselvesWithoutAClick) {
    ASSERT_TRUE(open_) << Mix_GetError();
    for (const SoundCase& c : kSounds) {
        if (!c.loops || !std::filesystem::exists(resourceDir() / c.name)) continue;
        SCOPED_TRACE(c.name);
        const std::vector<float> x = decode(c.name);
        ASSERT_GT(x.size(), 2u);
        std::vector<float> steps;
        for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float usual = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(x.front() - x.back()), std::max(usual, 1e-3f))
            << "seam step " << std::fabs(x.front() - x.back()) << " against a usual step of " << usual;
    }
}

} // namespace
} // namespace restest
