/*
 * Each voice fills a fresh sample buffer, shapes it with a decaying envelope and ends with a fade,
 * so a cut-off tail does not click. Fixed pitches are computed straight from the time, while
 * gliding ones add up phase sample by sample. The plucked string instead feeds on its own earlier
 * output. Peaks are not limited here: callers such as gameTune mix the voices with their own gains
 * and normalise the sum.
 */
#include "Voices.h"

#include <cmath>

namespace soundgen {

// Equal temperament around A = 69: twelve steps double the frequency, so 69 gives 440 Hz and 81
// gives 880 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Samples kalimba(double hz, double seconds, float velocity) {
    Samples s(frames(seconds));
    // Higher notes ring shorter, as on a real tine.
    const double decay = 0.9 * std::pow(440.0 / hz, 0.35);
    // At 440 Hz the body's decay is 0.9; at 880 Hz it is about 0.71. The 5.4 partial has a fixed
    // short decay, so it colours only the strike.
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double w = 2 * kPi * hz * t;
        const double body = std::sin(w) * pluckEnvelope(t, 0.004, decay);
        const double tine = 0.22 * std::sin(5.4 * w) * pluckEnvelope(t, 0.002, 0.05);
        const double warm = 0.12 * std::sin(2 * w) * pluckEnvelope(t, 0.004, decay * 0.5);
        s[i] = static_cast<float>(velocity * (body + tine + warm));
    }
    fadeOut(s, 0.05);
    return s;
}

Samples pluck(double hz, double seconds, float brightness, Noise& noise) {
    // y[i] = d * (y[i-P] + y[i-P-1]) / 2 delays by P + 1/2, so P is chosen
    // fractional and read by linear interpolation to keep chords in tune.
    const double p = kRate / hz - 0.5;
    // With p = 100.3, whole is 100 and frac 0.3, so a reads 0.7 of s[i-100] plus 0.3 of s[i-101].
    const int whole = static_cast<int>(p);
    const float frac = static_cast<float>(p - whole);
    Samples s(frames(seconds) + whole + 2);
    // A low-passed burst starts the string softly instead of with a scratch.
    OnePole soften(hz * 4 * brightness);
    for (int i = 0; i < whole + 2; ++i) s[i] = soften(noise.white());
    const float damping = 0.996f;
    // The furthest read is i - whole - 2, so the noise seed must fill whole + 2 samples before the
    // feedback can start.
    for (size_t i = whole + 2; i < s.size(); ++i) {
        const float a = s[i - whole] * (1 - frac) + s[i - whole - 1] * frac;
        const float b = s[i - whole - 1] * (1 - frac) + s[i - whole - 2] * frac;
        s[i] = damping * 0.5f * (a + b);
    }
    fadeIn(s, 0.002);
    fadeOut(s, 0.06);
    return s;
}

Samples softBass(double hz, double seconds) {
    Samples s(frames(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double w = 2 * kPi * hz * t;
        const double env = pluckEnvelope(t, 0.008, 0.45);
        s[i] = static_cast<float>(env * (std::sin(w) + 0.25 * std::sin(2 * w) + 0.06 * std::sin(3 * w)));
    }
    fadeOut(s, 0.06);
    return s;
}

Samples bell(double hz, double seconds) {
    // The three tables run in parallel and the loop below expects five entries in each. Higher
    // partials get shorter decays, so the strike is bright and the hum is left.
    static const double ratios[] = {1.0, 2.0, 2.76, 5.4, 8.93};
    static const double gains[] = {1.0, 0.45, 0.3, 0.12, 0.05};
    static const double decays[] = {1.1, 0.7, 0.45, 0.2, 0.1};
    Samples s(frames(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int k = 0; k < 5; ++k)
            v += gains[k] * std::sin(2 * kPi * hz * ratios[k] * t) * pluckEnvelope(t, 0.002, decays[k]);
        s[i] = static_cast<float>(v);
    }
    fadeOut(s, 0.08);
    return s;
}

Samples sweep(double f0, double f1, double glide, double seconds, double attack, double decay) {
    Samples s(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double k = std::min(1.0, t / glide);
        const double hz = f0 * std::pow(f1 / f0, k);
        // Summing phase keeps the wave continuous while hz changes; sin(2 * pi * hz * t) would
        // bend the pitch wrongly. Once t passes glide, k stays at 1 and the tone holds f1.
        phase += 2 * kPi * hz / kRate;
        s[i] = static_cast<float>(std::sin(phase) * pluckEnvelope(t, attack, decay));
    }
    fadeOut(s, std::min(0.03, seconds / 4));
    return s;
}

Samples droplet(double hz, double seconds, double rise, double decay) {
    // The resonating bubble rises in pitch as it shrinks; a fast decay keeps it small.
    Samples s(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // Starts at hz and approaches hz * (1 + rise), covering about 63% of the way in 25 ms:
        // 1000 Hz with rise 0.5 reaches about 1316 Hz by then.
        const double f = hz * (1 + rise * (1 - std::exp(-t / 0.025)));
        phase += 2 * kPi * f / kRate;
        s[i] = static_cast<float>(std::sin(phase) * pluckEnvelope(t, 0.003, decay));
    }
    fadeOut(s, 0.02);
    return s;
}

Samples noiseBurst(double seconds, double centreHz, double q, double attack, double decay, Noise& noise) {
    Samples s(frames(seconds));
    Biquad band(Biquad::Kind::BandPass, centreHz, q);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = band(noise.white()) * pluckEnvelope(t, attack, decay);
    }
    // A quarter of the length caps the fade, so a 0.05 s tick fades over 0.0125 s instead of 0.02
    // s.
    fadeOut(s, std::min(0.02, seconds / 4));
    return s;
}

} // namespace soundgen
