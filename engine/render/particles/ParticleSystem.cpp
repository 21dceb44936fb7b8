/*
 * Puts a ParticleEmitter into the scene. update passes the node's current origin to the emitter,
 * which stores it in each newborn, and draw compares that stored origin with the current one to
 * place the particle in the node's own space. Both go through currentOrigin, so the two origins
 * are in the same space as long as the position type does not change while particles live.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const auto config = loadParticleConfig(plistFile);
    if (!config) return nullptr;
    return createWithConfig(*config);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return createWithInit(new ParticleSystem(), [&](ParticleSystem* s) { return s->initWithConfig(config); });
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    if (!Node::init()) return false;
    // Replaces the empty emitter from the constructor. It starts with the default seed, so systems
    // with the same config and time steps look alike until setSeed is called.
    emitter_ = ParticleEmitter(config);
    blend_ = config.blendFunc;
    textureName_ = config.textureFileName;
    if (!textureName_.empty()) texture_ = TextureCache::instance().addImage(textureName_);
    scheduleUpdate();
    return true;
}

// The space follows the position type: world for Free, the parent's for Relative. Grouped needs no
// origin, as its particles are drawn relative to the node.
Vec2 ParticleSystem::currentOrigin() const {
    switch (positionType_) {
    case ParticlePositionType::Free: return convertToWorldSpace(Vec2());
    case ParticlePositionType::Relative: return getPosition();
    case ParticlePositionType::Grouped: break;
    }
    return Vec2();
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt, currentOrigin());
    if (autoRemoveOnFinish_ && emitter_.isFinished() && getParent()) {
        // Deleting ourselves inside our own update would pull the object
        // from under the scheduler: leave the last reference to the pool.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& worldTransform) {
    const auto& particles = emitter_.particles();
    if (!texture_ || particles.empty()) return;
    const Vec2 origin = currentOrigin();
    const float opacity = getDisplayedOpacity() / 255.0f;
    // Vertex colours are premultiplied here, like the texture, so a file's
    // SRC_ALPHA source factor would apply alpha twice.
    BlendFunc blend = blend_;
    if (blend.src == blend::kSrcAlpha) blend.src = blend::kOne;

    quads_.clear();
    quads_.reserve(particles.size());
    for (const Particle& p : particles) {
        // Takes back the emitter's movement since birth. Born at x 10 with position 5 and the
        // emitter now at 30, the particle is drawn at 5 - 20 = -15, which is still 15 in the outer
        // space.
        const Vec2 centre =
            positionType_ == ParticlePositionType::Grouped ? p.position : p.position - (origin - p.origin);
        const float a = std::clamp(p.color.a * opacity, 0.0f, 1.0f);
        // Scales by alpha before rounding: a full channel at alpha 0.5 is 127.5 and becomes 128.
        auto channel = [a](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * a * 255));
        };
        const Color4B colour{channel(p.color.r), channel(p.color.g), channel(p.color.b),
                             static_cast<std::uint8_t>(std::lround(a * 255))};
        const float half = p.size * 0.5f;
        const float r = -p.rotation * kRadiansPerDegree; // clockwise
        const float cr = std::cos(r), sr = std::sin(r);
        auto corner = [&](float dx, float dy, float u, float v) {
            const Vec2 local(centre.x + dx * cr - dy * sr, centre.y + dx * sr + dy * cr);
            const Vec2 w = worldTransform.apply(local);
            return Vertex{w.x, w.y, colour, u, v};
        };
        // The v coordinate runs against y, so the corners with the lower y take v = 1.
        quads_.push_back({corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0),
                          corner(half, half, 1, 0)});
    }
    renderer.drawQuads(texture_.get(), quads_.data(), quads_.size(), blend);
}

} // namespace eng
