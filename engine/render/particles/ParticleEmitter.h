#pragma once

#include "engine/render/particles/ParticleConfig.h"
#include "engine/render/particles/ParticleRandom.h"

#include <vector>

namespace eng {

struct Particle {
    Vec2 position; // relative to origin
    Vec2 origin;   // where the emitter was when the particle was born
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0; // degrees, clockwise
    float timeToLive = 0;
    // gravity mode
    Vec2 direction;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    // radial mode
    float angle = 0, radiansPerSecond = 0, radius = 0, deltaRadius = 0;
};

// The simulation of one particle system, without any drawing: emission at
// the file's rate, motion by its emitter mode, ageing and death. Given the
// same config, seed and time steps it produces the same particles.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleConfig config, std::uint32_t seed = 1);

    // Advances by dt seconds. origin is the emitter's position now, in the
    // space the caller keeps particle origins in.
    void update(float dt, Vec2 origin = {});

    void stop();  // no more births; the living run out
    void reset(); // empty pool, active, clock at zero
    void setSeed(std::uint32_t seed) { random_.reseed(seed); }

    bool isActive() const { return active_; }
    bool isFinished() const { return !active_ && particles_.empty(); }
    float elapsed() const { return elapsed_; }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }

private:
    void emit(Vec2 origin);
    void step(Particle& p, float dt) const;
    float vary(float base, float variance) { return base + variance * random_.minusOneToOne(); }

    ParticleConfig config_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
};

} // namespace eng
