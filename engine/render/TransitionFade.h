#pragma once

#include "engine/director/Transition.h"

namespace eng {

// The outgoing scene fades into a colour during the first half, the
// incoming one fades out of it during the second half.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = kBlack);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;
    // 0..1, how much of the colour covers the scenes now.
    float coverage() const;

protected:
    TransitionFade() = default;

private:
    void step(float dt);
    Color3B color_ = kBlack;
    float elapsed_ = 0;
};

} // namespace eng
