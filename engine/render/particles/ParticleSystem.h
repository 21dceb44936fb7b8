#pragma once

#include "engine/base/Ref.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace eng {

// How living particles follow the emitter when it moves:
//  Free: they stay where they are in the world (smoke left behind);
//  Relative: they stay where they are in the parent's space, so they move
//            with the parent but not with the emitter itself;
//  Grouped: they move with the emitter.
enum class ParticlePositionType { Free, Relative, Grouped };

// A particle effect node: an emitter from a particle file, stepped every
// frame while the node is running and drawn as textured squares. The node's
// position is the emitter's; particles are born within the file's position
// variance around it.
class ParticleSystem : public Node {
public:
    // Null when the file is missing or not a valid particle file. A missing
    // texture is not an error: the system runs and draws nothing.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    bool initWithConfig(const ParticleConfig& config);

    void update(float dt) override;
    void stopSystem() { emitter_.stop(); }
    void resetSystem() { emitter_.reset(); }
    bool isActive() const { return emitter_.isActive(); }
    std::size_t getParticleCount() const { return emitter_.particles().size(); }
    const ParticleEmitter& getEmitter() const { return emitter_; }
    void setSeed(std::uint32_t seed) { emitter_.setSeed(seed); }

    // When set, the system removes itself from its parent once it has
    // stopped and its last particle has died.
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    ParticlePositionType getPositionType() const { return positionType_; }
    void setPositionType(ParticlePositionType t) { positionType_ = t; }

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    std::string shownImageName() const override { return textureName_; }
    void draw(Renderer& renderer, const Affine& worldTransform) override;

protected:
    ParticleSystem() : emitter_(ParticleConfig{}) {}

private:
    Vec2 currentOrigin() const;

    ParticleEmitter emitter_;
    RefPtr<Texture2D> texture_;
    std::string textureName_;
    BlendFunc blend_ = kBlendPremultiplied;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    bool autoRemoveOnFinish_ = false;
    std::vector<Quad> quads_; // scratch for draw
};

} // namespace eng
