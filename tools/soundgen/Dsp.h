#pragma once
// Building blocks for the effects and the tune: mono float buffers at one
// fixed rate, seeded noise and a few filters. Everything is deterministic.

#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

inline int frames(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }

// xorshift32: the same seed always gives the same noise.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed * 2654435761u : 0x9e3779b9u) {}
    uint32_t bits() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float uniform() { return (bits() >> 8) * (1.0f / 16777216.0f); } // [0, 1)
    float white() { return uniform() * 2.0f - 1.0f; }                // [-1, 1)
    float range(float a, float b) { return a + (b - a) * uniform(); }

private:
    uint32_t s_;
};

// RBJ biquad; coefficients may be recomputed per sample for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double freq, double q) : kind_(kind) { tune(freq, q); }
    void tune(double freq, double q);
    float operator()(float x);

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole smoother, for gentle low-passing and envelope following.
class OnePole {
public:
    explicit OnePole(double cutoffHz);
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_;
    float y_ = 0;
};

// Smooth 0..1 attack then exponential decay with time constant `decay`.
float pluckEnvelope(double t, double attack, double decay);

// Raised-cosine fades, so edges never click.
void fadeIn(Samples& s, double seconds);
void fadeOut(Samples& s, double seconds);

// Adds `src` × gain into `dst` from `at` seconds on, growing dst as needed.
void mixInto(Samples& dst, const Samples& src, double at, float gain = 1.0f);

// Folds everything past `length` seconds back onto the start, so tails that
// ring over the loop point are heard at the beginning of the next pass.
void wrapTail(Samples& s, double length);

// Crossfades the last `overlap` seconds into the first ones and drops them:
// the end then runs straight into the start with no step.
void makeSeamless(Samples& s, double overlap);

float peak(const Samples& s);
// The RMS of the loudest 50 ms: short blips and long loops compare fairly.
float loudness(const Samples& s);
// Scales to the wanted loudness, but never past the peak ceiling.
void normalise(Samples& s, float targetLoudness, float peakCeiling);

inline float dbfs(double db) { return static_cast<float>(std::pow(10.0, db / 20)); }

} // namespace soundgen
