#pragma once

#include "presentation/eating/EatingDisplayScene.h"

namespace eng {
class Scene;
}

// The end of the ice-pop chain: the decorated ice pop on its stick, on the
// background the player chose. Bites come out of the pop, its jam and its
// decorations; the stick behind it is never bitten.
class IM_DisplayScene : public EatingDisplayScene {
public:
    // Takes over the decoration scene's background, the stick and the
    // flattened picture of the pop (a 320 × 480 render target); any may be
    // null.
    static eng::Scene* scene(eng::Node* backgroundNode, eng::Node* popStick, eng::Node* picture);
    static IM_DisplayScene* create();

    eng::Node* getPopStick() const { return popStick_; }

    static const Style kStyle;
    static constexpr int kStickZ = 1, kCrumbsZ = 3, kPictureZ = 5;

private:
    IM_DisplayScene() : EatingDisplayScene(kStyle, kCrumbsZ) {}
    eng::Node* popStick_ = nullptr; // child of drinkNode
};
