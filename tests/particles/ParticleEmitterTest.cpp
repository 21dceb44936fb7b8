/*
 * Steps the particle emitter by hand and checks births, deaths, motion, fading and seeding, with
 * no scene or drawing involved. Births come at maxParticles / lifespan per second, so the pool
 * size and lifespan given to burst() also set the rate. Tests of a single particle take an emitter
 * from withOneParticle(), already stopped, and then let time pass with run(). The step that gives
 * birth already moves the particle, hence the small offsets in the expected numbers.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Fields not set here keep ParticleConfig's defaults. Alpha falls from 1 to 0 over a life, so it
// shows a particle's age. Calls that pass 0 for maxParticles hand the config to withOneParticle(),
// which replaces it.
ParticleConfig burst(int maxParticles, float lifespan, float duration) {
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.lifespan = lifespan;
    c.duration = duration;
    c.startSize = 10;
    c.startColor = {1, 1, 1, 1};
    c.finishColor = {1, 1, 1, 0};
    return c;
}

// The slack of 1e-4 keeps rounding in the summed t from adding a frame: 0.5 s gives 30 updates,
// not 31.
void run(ParticleEmitter& e, float seconds, Vec2 origin = {}) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) e.update(kFrame, origin);
}

TEST(ParticleEmitter, EmitsAtPoolSizeOverLifespan) {
    ParticleEmitter e(burst(10, 1, -1)); // 10 per second
    run(e, 0.5f);
    EXPECT_NEAR(static_cast<int>(e.particles().size()), 5, 1);
    run(e, 5);
    EXPECT_EQ(e.particles().size(), 10u); // the pool is the limit
    EXPECT_TRUE(e.isActive());            // duration -1 runs for ever
}

TEST(ParticleEmitter, StopsEmittingAfterItsDurationAndFinishesWhenTheLastDies) {
    ParticleEmitter e(burst(100, 0.5f, 0.1f)); // 200 per second for 0.1 s
    int frames = 0;
    // The cap of 100 frames ends the loop even if the emitter never turns inactive.
    while (e.isActive() && frames < 100) {
        e.update(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 7); // the first frame past 0.1 s stops it
    const std::size_t born = e.particles().size();
    // The frame that stops the emitter still emits its share: 7 frames / 60 × 200 per second =
    // 23.3, where six frames would give 20.
    EXPECT_NEAR(static_cast<int>(born), 23, 1);
    run(e, 0.1f);
    EXPECT_EQ(e.particles().size(), born); // none born, none dead yet
    EXPECT_FALSE(e.isFinished());
    run(e, 0.5f);
    EXPECT_TRUE(e.particles().empty());
    EXPECT_TRUE(e.isFinished());
    e.update(kFrame);
    EXPECT_TRUE(e.particles().empty());
}

// One particle, born just now: the pool is large enough that the first
// emission comes after a short step, then the emitter is stopped.
ParticleEmitter withOneParticle(ParticleConfig c) {
    c.maxParticles = 1000;
    ParticleEmitter e(c);
    // Just over one emission interval, so exactly one particle is due. With a lifespan of 10 s the
    // rate is 100 per second and the step 0.01 s.
    e.update(1.001f / c.emissionRate());
    e.stop();
    return e;
}

TEST(ParticleEmitter, ParticlesLiveTheirLifespanAndFadeToTheFinishColour) {
    ParticleEmitter e = withOneParticle(burst(0, 1, -1));
    ASSERT_EQ(e.particles().size(), 1u);
    run(e, 0.5f);
    ASSERT_EQ(e.particles().size(), 1u);
    EXPECT_NEAR(e.particles()[0].color.a, 0.5f, 0.02f);
    // With the birth step the age is now about 1.001 s, just past the lifespan of 1 s.
    run(e, 0.5f);
    EXPECT_TRUE(e.isFinished());
}

TEST(ParticleEmitter, GravityModeMovesByDirectionAndGravity) {
    ParticleConfig c = burst(0, 10, -1);
    c.angle = 90;
    c.gravity.speed = 100;
    ParticleEmitter rising = withOneParticle(c);
    run(rising, 1);
    ASSERT_EQ(rising.particles().size(), 1u);
    EXPECT_NEAR(rising.particles()[0].position.x, 0, 0.01f);
    EXPECT_NEAR(rising.particles()[0].position.y, 101, 0.5f); // 1.01 s at 100 points/s

    // Without a starting speed the angle has no effect, and gravity alone moves the particle.
    c.gravity.speed = 0;
    c.gravity.gravity = Vec2(0, -100);
    ParticleEmitter falling = withOneParticle(c);
    run(falling, 1);
    EXPECT_NEAR(falling.particles()[0].position.y, -50, 2); // -g·t²/2
}

TEST(ParticleEmitter, RadialModeSpiralsFromStartToEndRadius) {
    ParticleConfig c = burst(0, 2, -1);
    c.mode = EmitterMode::Radial;
    c.radial.startRadius = 100;
    c.radial.endRadius = 0;
    c.radial.rotatePerSecond = 90;
    ParticleEmitter e = withOneParticle(c);
    run(e, 1);
    ASSERT_EQ(e.particles().size(), 1u);
    const Particle& p = e.particles()[0];
    EXPECT_NEAR(p.radius, 50, 0.5f);      // half its life: half-way in
    EXPECT_NEAR(p.position.x, 0, 1);      // a quarter turn from angle 0 ...
    EXPECT_NEAR(p.position.y, -50, 0.5f); // ... mirrored through the centre
}

TEST(ParticleEmitter, FinishSizeMinusOneKeepsTheStartSize) {
    ParticleConfig c = burst(0, 1, -1);
    c.startSize = 12;
    c.finishSize = -1;
    ParticleEmitter same = withOneParticle(c);
    run(same, 0.5f);
    EXPECT_FLOAT_EQ(same.particles()[0].size, 12);
    c.finishSize = 2;
    ParticleEmitter shrinking = withOneParticle(c);
    run(shrinking, 0.5f);
    // Half-way through its life the size is half-way from 12 to 2.
    EXPECT_NEAR(shrinking.particles()[0].size, 7, 0.2f);
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    ParticleConfig c = burst(50, 1, -1);
    c.angleVariance = 180;
    c.gravity.speed = 50;
    c.gravity.speedVariance = 20;
    c.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
    // The second argument is the seed. The variances above give it something to vary; without them
    // both seeds could yield the same particles.
    ParticleEmitter a(c, 7), b(c, 7), other(c, 8);
    run(a, 0.7f);
    run(b, 0.7f);
    run(other, 0.7f);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    ASSERT_FALSE(a.particles().empty());
    bool differs = false;
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].color.g, b.particles()[i].color.g);
        // Indexing other by a's size needs equal counts, which the shared rate and time steps
        // give.
        differs = differs || a.particles()[i].position != other.particles()[i].position;
    }
    EXPECT_TRUE(differs);
}

TEST(ParticleEmitter, KeepsTheOriginOfBirth) {
    ParticleEmitter e(burst(100, 5, -1)); // one every 0.05 s
    // Each step is longer than the 0.05 s interval, so each origin sees a birth: 0.06 s makes the
    // first due, 0.12 s the second.
    e.update(0.06f, Vec2(1, 2));
    e.update(0.06f, Vec2(30, 40));
    ASSERT_GE(e.particles().size(), 2u);
    EXPECT_EQ(e.particles().front().origin, Vec2(1, 2));
    EXPECT_EQ(e.particles().back().origin, Vec2(30, 40));
}

TEST(ParticleEmitter, OddTimeStepsAreHarmless) {
    ParticleEmitter e(burst(10, 1, -1));
    e.update(0);
    e.update(-1);
    e.update(std::nanf(""));
    e.update(INFINITY);
    EXPECT_TRUE(e.particles().empty());
    e.update(1000); // a long stall fills the pool once, no more
    EXPECT_LE(e.particles().size(), 10u);
}

} // namespace
} // namespace eng
