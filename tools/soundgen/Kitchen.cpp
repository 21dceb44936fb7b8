// Food and machines: a crunchy bite, a chop, rolling, beans and a motor.
#include "Sounds.h"
#include "Voices.h"

#include <cmath>

namespace soundgen {
namespace {

constexpr double kLevel = -17;

} // namespace

Samples bite() {
    // A soft thump and a cluster of crackles: "crunch".
    Noise noise(21);
    Samples s = sweep(180, 90, 0.05, 0.12, 0.003, 0.03);
    for (int k = 0; k < 9; ++k) {
        const double at = 0.01 + 0.16 * noise.uniform() * noise.uniform();
        mixInto(s, noiseBurst(0.06, noise.range(1800, 4200), 1.3, 0.0008, noise.range(0.006, 0.02), noise), at,
                noise.range(0.6f, 1.0f));
    }
    fadeOut(s, 0.05);
    normalise(s, dbfs(kLevel), dbfs(-3));
    return s;
}

Samples cut() {
    // A knife on a board: a wooden knock with a faint swish before it.
    Noise noise(22);
    Samples s = noiseBurst(0.1, 5000, 0.7, 0.06, 0.01, noise);
    for (float& v : s) v *= 0.15f;
    mixInto(s, sweep(240, 110, 0.04, 0.15, 0.002, 0.03), 0.07);
    mixInto(s, noiseBurst(0.05, 2600, 3, 0.0005, 0.006, noise), 0.07, 0.5f);
    normalise(s, dbfs(kLevel), dbfs(-3));
    return s;
}

Samples rollFlour() {
    // A rolling pin over dough: a soft rumble swelling back and forth.
    Noise noise(23);
    Samples s(frames(1.2));
    Biquad rumble(Biquad::Kind::LowPass, 380, 0.8);
    Biquad grain(Biquad::Kind::BandPass, 1600, 1.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double swell = 0.55 + 0.45 * std::sin(2 * kPi * 1.6 * t - kPi / 2);
        const float w = noise.white();
        s[i] = static_cast<float>(swell) * (rumble(w) * 2.0f + 0.12f * grain(w));
    }
    fadeIn(s, 0.08);
    fadeOut(s, 0.2);
    normalise(s, dbfs(kLevel - 2), dbfs(-4));
    return s;
}

Samples coffeeBeans() {
    // Beans tumbling into the grinder: many tiny hard clicks, thick then thinning out.
    Noise noise(24);
    const double length = 1.6;
    Samples s;
    for (int k = 0; k < 260; ++k) {
        const double u = noise.uniform();
        const double at = 0.02 + (length - 0.25) * u * std::sqrt(u);
        Samples click = noiseBurst(0.03, noise.range(2200, 5500), 3.5, 0.0004, noise.range(0.0015, 0.005), noise);
        const double knock = noise.range(1400, 2600);
        mixInto(click, sweep(knock, knock * 0.85, 0.01, 0.03, 0.0005, 0.006), 0, 0.4f);
        mixInto(s, click, at, noise.range(0.2f, 0.7f));
    }
    s.resize(frames(length), 0.0f);
    fadeIn(s, 0.02);
    fadeOut(s, 0.3);
    normalise(s, dbfs(kLevel), dbfs(-3));
    return s;
}

Samples iceMaker() {
    // A small, friendly motor hum for the juicer and blender. The tone and its
    // wobble complete whole cycles in the loop, so only the noise needs a crossfade.
    Noise noise(25);
    const double loop = 2.0;
    const double hz = 96.0; // 192 cycles per loop
    Samples s(frames(loop));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double wobble = 0.8 * std::sin(2 * kPi * 3 * t / loop);
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(h * (2 * kPi * hz * t + wobble)) / (h * h * 0.7 + 0.3);
        const double purr = 1 + 0.12 * std::sin(2 * kPi * 24 * t / loop);
        s[i] = static_cast<float>(0.5 * v * purr);
    }
    const double overlap = 0.15;
    Samples air(frames(loop + overlap));
    Biquad whirr(Biquad::Kind::BandPass, 900, 0.8);
    Biquad soft(Biquad::Kind::LowPass, 2000, 0.7);
    for (float& v : air) v = soft(whirr(noise.white()));
    makeSeamless(air, overlap);
    mixInto(s, air, 0, 0.5f);
    normalise(s, dbfs(kLevel - 3), dbfs(-5));
    return s;
}

} // namespace soundgen
