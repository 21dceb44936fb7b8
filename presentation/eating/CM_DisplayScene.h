#pragma once

#include "presentation/eating/EatingDisplayScene.h"

namespace eng {
class Scene;
class Sprite;
} // namespace eng

// The end of the ice-cream chain: the container the player chose with the
// decorated scoops in it, on the background the player chose. The scoops,
// their jam and their decorations are one flattened picture drawn in the
// space of the container's back, so a bite takes the same piece out of all
// of them; the container's front stays whole.
class CM_DisplayScene : public EatingDisplayScene {
public:
    // Takes over the decoration scene's background, the flattened picture
    // (a 320 × 480 render target in the container back's space) and the
    // spare target bitten along with it; any may be null.
    static eng::Scene* scene(eng::Node* backgroundNode, eng::Node* picture, eng::Node* spare);
    static CM_DisplayScene* create();
    bool init() override;

    eng::Sprite* getContainerBack() const { return containerBack; }
    eng::Sprite* getContainerFront() const { return containerFront; }

    static const Style kStyle;
    static constexpr int kContainerBackZ = 4, kContainerFrontZ = 9, kCrumbsZ = 4, kPictureZ = 5, kSpareZ = 6;

private:
    CM_DisplayScene() : EatingDisplayScene(kStyle, kCrumbsZ) {}
    eng::Sprite* containerBack = nullptr; // children of drinkNode
    eng::Sprite* containerFront = nullptr;
};
