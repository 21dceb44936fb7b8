// Pouring, dripping and drinking. The looping ones are built from a noise
// bed crossfaded onto itself plus bubble events folded round the loop point.
#include "Sounds.h"
#include "Voices.h"

#include <cmath>

namespace soundgen {
namespace {

constexpr double kLoopLevel = -19;
constexpr double kDropLevel = -17;

// Noise through two band-passes (a body and a sparkle), slowly breathing.
// The breathing has whole cycles per loop, so it too meets itself.
Samples streamBed(double loop, double bodyHz, double sparkleHz, float sparkle, double lowPassHz, Noise& noise) {
    const double overlap = 0.15;
    Samples s(frames(loop + overlap));
    Biquad body(Biquad::Kind::BandPass, bodyHz, 0.7), shine(Biquad::Kind::BandPass, sparkleHz, 1.4);
    Biquad soft(Biquad::Kind::LowPass, lowPassHz, 0.7);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double breathe = 1 + 0.18 * std::sin(2 * kPi * 2 * t / loop) + 0.1 * std::sin(2 * kPi * 5 * t / loop + 1);
        const float w = noise.white();
        s[i] = static_cast<float>(breathe) * soft(body(w) + sparkle * shine(w));
    }
    makeSeamless(s, overlap);
    return s;
}

// Bubbles at roughly even spacing, pitch and loudness jittered.
Samples bubbles(double loop, double every, double lowHz, double highHz, double rise, double decay, float gainLow,
                float gainHigh, Noise& noise) {
    Samples s;
    for (double t = noise.range(0, every); t < loop; t += every * noise.range(0.6f, 1.4f))
        mixInto(s, droplet(noise.range(lowHz, highHz), decay * 5 + 0.05, rise, decay), t,
                noise.range(gainLow, gainHigh));
    wrapTail(s, loop);
    return s;
}

Samples sum(Samples a, const Samples& b, float gainB) {
    mixInto(a, b, 0, gainB);
    return a;
}

} // namespace

Samples pourWater() {
    // A bottle glugging into a glass.
    Noise noise(11);
    const double loop = 2.4;
    Samples s = sum(streamBed(loop, 1100, 3000, 0.3f, 3500, noise),
                    bubbles(loop, 0.16, 260, 460, 0.6, 0.05, 0.9f, 1.6f, noise), 1.0f);
    normalise(s, dbfs(kLoopLevel), dbfs(-4));
    return s;
}

Samples pouring() {
    // A steady thin stream with a fizz of tiny bubbles.
    Noise noise(12);
    const double loop = 2.0;
    Samples s = sum(streamBed(loop, 700, 2600, 0.5f, 4200, noise),
                    bubbles(loop, 0.07, 650, 1200, 0.8, 0.03, 0.25f, 0.6f, noise), 1.0f);
    normalise(s, dbfs(kLoopLevel), dbfs(-4));
    return s;
}

Samples juicing() {
    // A thick smoothie: low, slow glops over a dull rush.
    Noise noise(13);
    const double loop = 2.0;
    Samples s = sum(streamBed(loop, 420, 900, 0.25f, 1200, noise),
                    bubbles(loop, 0.22, 150, 260, 0.5, 0.07, 0.5f, 0.9f, noise), 2.5f);
    normalise(s, dbfs(kLoopLevel), dbfs(-4));
    return s;
}

Samples waterDrop() {
    Noise noise(14);
    Samples s = droplet(820, 0.3, 1.1);
    mixInto(s, droplet(1300, 0.2, 0.8), 0.09, 0.25f);
    mixInto(s, noiseBurst(0.1, 4000, 1, 0.001, 0.015, noise), 0, 0.05f);
    normalise(s, dbfs(kDropLevel), dbfs(-3));
    return s;
}

Samples iceDrop() {
    // An ice cube plunking into juice: deeper, with a splash and two bubbles.
    Noise noise(15);
    Samples s = droplet(360, 0.45, 0.9, 0.07);
    mixInto(s, noiseBurst(0.3, 2200, 0.8, 0.002, 0.06, noise), 0, 0.3f);
    mixInto(s, droplet(900, 0.15, 0.8), 0.13, 0.3f);
    mixInto(s, droplet(1150, 0.15, 0.8), 0.21, 0.22f);
    normalise(s, dbfs(kDropLevel), dbfs(-3));
    return s;
}

Samples drink() {
    // Two sips through a straw, each ending in a small gulp.
    Noise noise(16);
    const double loop = 1.6;
    Samples s(frames(loop));
    Biquad straw(Biquad::Kind::BandPass, 1600, 2.0);
    // Two low-pass stages: a sip is a mid-range slurp, not a hiss.
    Biquad soft(Biquad::Kind::LowPass, 3000, 0.7), softer(Biquad::Kind::LowPass, 2400, 0.7);
    const double sipStart[] = {0.02, 0.82}, sipLength = 0.5;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double env = 0, pos = 0;
        for (double start : sipStart)
            if (t >= start && t < start + sipLength) {
                pos = (t - start) / sipLength;
                env = std::sin(kPi * pos);
            }
        straw.tune(1400 + 700 * pos, 2.0);
        const double flutter = 1 + 0.25 * std::sin(2 * kPi * 23 * t);
        s[i] = static_cast<float>(env * flutter) * softer(soft(straw(noise.white())));
    }
    for (double start : sipStart) mixInto(s, droplet(230, 0.2, 0.7, 0.03), start + sipLength + 0.03, 0.3f);
    wrapTail(s, loop);
    normalise(s, dbfs(kLoopLevel), dbfs(-4));
    return s;
}

Samples drinkEmpty() {
    // Air rattling in an empty straw: choppy, a little bubbly, quieter.
    Noise noise(17);
    const double loop = 1.0;
    Samples s(frames(loop));
    Biquad straw(Biquad::Kind::BandPass, 1200, 1.5);
    Biquad soft(Biquad::Kind::LowPass, 2500, 0.7);
    OnePole chop(40);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // 28 choppy bursts a second, whole cycles per loop.
        const double rattle = 0.5 + 0.5 * std::sin(2 * kPi * 28 * t);
        const float jitter = chop(noise.uniform());
        s[i] = static_cast<float>(rattle * rattle) * (0.6f + jitter) * soft(straw(noise.white()));
    }
    mixInto(s, bubbles(loop, 0.12, 900, 1500, 0.7, 0.02, 0.1f, 0.25f, noise), 0);
    s.resize(frames(loop));
    normalise(s, dbfs(kLoopLevel - 3), dbfs(-6));
    return s;
}

} // namespace soundgen
