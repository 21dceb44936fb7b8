/*
 * Runs a pool of particles forward in time. Each update first turns elapsed time into births, then
 * advances the system's clock and may stop it, and last ages, moves or removes each particle,
 * newborns included. emit draws a particle's start values and turns its end values into change per
 * second, so step only has to add them up. Random draws come from one sequence, so adding or
 * removing a vary call alters the particles that follow, even where the variance is zero.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

} // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config, std::uint32_t seed)
    : config_(std::move(config)), random_(seed) {
    // Clamped before the conversion to an unsigned size, where a negative count would become a
    // huge one. update never fills the pool beyond this count, so the reserved space is enough.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, kMaxParticlesPerSystem);
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
}

// Living particles are left in place and go on ageing in update; isFinished turns true once they
// are gone.
void ParticleEmitter::stop() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// The random sequence goes on from where it was, so a repeat of the same particles also needs
// setSeed.
void ParticleEmitter::reset() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleEmitter::emit(Vec2 origin) {
    const ParticleConfig& c = config_;
    Particle p;
    // A variance larger than the lifespan can give a negative life: 1 with variance 2 spans -1 to
    // 3. Those are raised to 0.
    p.timeToLive = std::max(0.0f, vary(c.lifespan, c.lifespanVariance));
    p.position = Vec2(c.sourcePositionVariance.x * random_.minusOneToOne(),
                      c.sourcePositionVariance.y * random_.minusOneToOne());
    p.origin = origin;

    const Color4F start{
        clamp01(vary(c.startColor.r, c.startColorVariance.r)), clamp01(vary(c.startColor.g, c.startColorVariance.g)),
        clamp01(vary(c.startColor.b, c.startColorVariance.b)), clamp01(vary(c.startColor.a, c.startColorVariance.a))};
    const Color4F end{clamp01(vary(c.finishColor.r, c.finishColorVariance.r)),
                      clamp01(vary(c.finishColor.g, c.finishColorVariance.g)),
                      clamp01(vary(c.finishColor.b, c.finishColorVariance.b)),
                      clamp01(vary(c.finishColor.a, c.finishColorVariance.a))};
    // A particle born dead is removed in this very update; its deltas never apply.
    const float invLife = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    p.color = start;
    // Change per second over the whole life: red going from 1 to 0 in 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) * invLife, (end.g - start.g) * invLife, (end.b - start.b) * invLife,
                    (end.a - start.a) * invLife};

    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // With -1 the size delta stays at 0 and no random number is drawn for the end size.
    if (c.finishSize != -1) {
        const float endSize = std::max(0.0f, vary(c.finishSize, c.finishSizeVariance));
        p.deltaSize = (endSize - p.size) * invLife;
    }
    p.rotation = vary(c.rotationStart, c.rotationStartVariance);
    p.deltaRotation = (vary(c.rotationEnd, c.rotationEndVariance) - p.rotation) * invLife;

    const float angle = vary(c.angle, c.angleVariance) * kRadiansPerDegree;
    if (c.mode == EmitterMode::Gravity) {
        const float speed = vary(c.gravity.speed, c.gravity.speedVariance);
        // Holds velocity, not a unit vector: an angle of 90 degrees and a speed of 100 give about
        // (0, 100).
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAcceleration = vary(c.gravity.radialAcceleration, c.gravity.radialAccelerationVariance);
        p.tangentialAcceleration = vary(c.gravity.tangentialAcceleration, c.gravity.tangentialAccelerationVariance);
    } else {
        // Radial motion works from angle and radius alone; step overwrites the position drawn
        // above.
        p.radius = vary(c.radial.startRadius, c.radial.startRadiusVariance);
        p.deltaRadius = (vary(c.radial.endRadius, c.radial.endRadiusVariance) - p.radius) * invLife;
        p.angle = angle;
        p.radiansPerSecond = vary(c.radial.rotatePerSecond, c.radial.rotatePerSecondVariance) * kRadiansPerDegree;
    }
    particles_.push_back(p);
}

void ParticleEmitter::step(Particle& p, float dt) const {
    if (config_.mode == EmitterMode::Gravity) {
        const float distance = p.position.length();
        // The unit vector pointing away from the birth origin. A particle exactly on the origin
        // has no such direction and gets zero, which avoids a division by zero.
        const Vec2 radial = distance > 0 ? p.position * (1.0f / distance) : Vec2();
        const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAcceleration;
        const Vec2 acceleration = radial * p.radialAcceleration + tangential + config_.gravity.gravity;
        // Velocity is updated before position, so the new velocity already moves the particle in
        // this step.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Both parts are negated, so angle 0 puts the particle at (-radius, 0).
        p.position = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
    p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
    p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
    p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    // Written as a negation so that NaN is turned away too, along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    const std::size_t capacity = static_cast<std::size_t>(config_.maxParticles);
    const float rate = config_.emissionRate();
    if (active_ && rate > 0) {
        const float interval = 1.0f / rate;
        // Time is not saved up while the pool is full; otherwise the first free places would be
        // filled in a burst.
        if (particles_.size() < capacity) emitCounter_ += dt;
        // The remainder carries over to the next update. With 100 particles and a lifespan of 2,
        // the interval is 0.02, so a step of 0.05 emits two and keeps 0.01.
        while (particles_.size() < capacity && emitCounter_ > interval) {
            emit(origin);
            emitCounter_ -= interval;
        }
    }
    if (active_) {
        elapsed_ += dt;
        // Checked after the births, so the step that crosses the duration still emits.
        if (config_.duration != -1 && config_.duration < elapsed_) stop();
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            step(p, dt);
            ++i;
        } else {
            // i stays put, because the particle moved into this place has not been aged yet.
            p = particles_.back(); // order is not kept: draw order of a burst does not matter
            particles_.pop_back();
        }
    }
}

} // namespace eng
