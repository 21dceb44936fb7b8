/*
 * Holds the filters, envelopes and buffer edits that the generators chain together: noise passes
 * through a filter sample by sample, events are added with mixInto, loops are closed by wrapTail
 * or makeSeamless, and normalise comes last. A Biquad remembers its last two inputs and outputs,
 * so tune can move the frequency in mid-stream without a reset.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void Biquad::tune(double freq, double q) {
    // Staying between 10 Hz and 19845 Hz keeps sin(w) above zero, so alpha is positive for any
    // positive q.
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    const double w = 2 * kPi * freq / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0, b1, b2;
    switch (kind_) {
    case Kind::LowPass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
    case Kind::HighPass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
    case Kind::BandPass:
    default:
        b0 = alpha, b1 = 0, b2 = -alpha; // 0 dB peak gain
        break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::operator()(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
}

OnePole::OnePole(double cutoffHz) : a_(static_cast<float>(1 - std::exp(-2 * kPi * cutoffHz / kRate))) {}

float pluckEnvelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(0.5 - 0.5 * std::cos(kPi * t / attack));
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

void fadeIn(Samples& s, double seconds) {
    const int n = std::min<int>(frames(seconds), static_cast<int>(s.size()));
    for (int i = 0; i < n; ++i) s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / n));
}

void fadeOut(Samples& s, double seconds) {
    const int n = std::min<int>(frames(seconds), static_cast<int>(s.size()));
    const size_t start = s.size() - n;
    // Using i + 1 brings the last sample to exactly zero.
    for (int i = 0; i < n; ++i) s[start + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * (i + 1) / n));
}

void mixInto(Samples& dst, const Samples& src, double at, float gain) {
    const size_t offset = static_cast<size_t>(std::max(0, frames(at)));
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void wrapTail(Samples& s, double length) {
    const size_t n = static_cast<size_t>(frames(length));
    if (s.size() < n) s.resize(n, 0.0f);
    // The modulo folds tails longer than a whole loop: with n = 1000, sample 2300 lands on 300.
    for (size_t i = n; i < s.size(); ++i) s[(i - n) % n] += s[i];
    s.resize(n);
}

void makeSeamless(Samples& s, double overlap) {
    const size_t n = static_cast<size_t>(frames(overlap));
    if (s.size() < 2 * n) return;
    const size_t keep = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // Equal-power crossfade: the noise stays equally loud through the seam.
        const double t = (i + 0.5) / n;
        const float in = static_cast<float>(std::sin(t * kPi / 2));
        const float out = static_cast<float>(std::cos(t * kPi / 2));
        // The new first sample is almost purely s[keep], the one that followed the last kept
        // sample, so the loop point continues the original signal. Callers must supply the extra
        // overlap, as 2.15 s with 0.15 s leaves 2 s.
        s[i] = s[i] * in + s[keep + i] * out;
    }
    s.resize(keep);
}

float peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float loudness(const Samples& s) {
    const size_t window = static_cast<size_t>(frames(0.05));
    if (s.empty()) return 0;
    if (s.size() <= window) {
        double sum = 0;
        for (float v : s) sum += double(v) * v;
        // Divides by the full 2205-frame window, so a shorter blip counts as padded with silence.
        return static_cast<float>(std::sqrt(sum / window));
    }
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= window) sum -= double(s[i - window]) * s[i - window];
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / window));
}

void normalise(Samples& s, float targetLoudness, float peakCeiling) {
    const float l = loudness(s), p = peak(s);
    if (l <= 0 || p <= 0) return;
    // The smaller gain wins: loudness 0.1 and peak 0.8 with target 0.2 and ceiling 0.7 give 0.875,
    // not 2.
    const float gain = std::min(targetLoudness / l, peakCeiling / p);
    for (float& v : s) v *= gain;
}

} // namespace soundgen
