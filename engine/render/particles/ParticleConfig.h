#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class EmitterMode { Gravity = 0, Radial = 1 };

// A particle file's settings. Distances and speeds in design points, times
// in seconds, angles in degrees, colours 0..1.
struct ParticleConfig {
    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = -1; // -1: emits for ever
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;
    Vec2 sourcePositionVariance;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0; // -1: keeps its start size
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Color4F startColor{0, 0, 0, 0}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{0, 0, 0, 0}, finishColorVariance{0, 0, 0, 0};
    BlendFunc blendFunc = kBlendPremultiplied;
    std::string textureFileName;

    struct Gravity {
        Vec2 gravity;
        float speed = 0, speedVariance = 0;
        float radialAcceleration = 0, radialAccelerationVariance = 0;
        float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    } gravity;

    struct Radial {
        float startRadius = 0, startRadiusVariance = 0; // "maxRadius"
        float endRadius = 0, endRadiusVariance = 0;     // "minRadius"
        float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    } radial;

    // Particles per second: the pool refills over one lifespan.
    float emissionRate() const { return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0; }
};

// Pools beyond this are taken as a corrupt file rather than allocated.
inline constexpr int kMaxParticlesPerSystem = 100000;

// Null for anything that is not a particle dict: malformed XML, no dict, a
// missing or out-of-range maxParticles, an unknown emitter type, a number
// that does not parse or is not finite.
std::optional<ParticleConfig> parseParticleConfig(std::string_view xml);

// Reads the file through the resource folder; null when it is missing.
std::optional<ParticleConfig> loadParticleConfig(const std::string& fileName);

} // namespace eng
