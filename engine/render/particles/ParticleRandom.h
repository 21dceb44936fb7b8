#pragma once

#include <cstdint>

namespace eng {

// Small, seedable generator with a fixed algorithm (xorshift32), so a seed
// gives the same particles on every platform and standard library.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 1) { reseed(seed); }
    void reseed(std::uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    float minusOneToOne() { return static_cast<float>(next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

private:
    std::uint32_t state_;
};

} // namespace eng
