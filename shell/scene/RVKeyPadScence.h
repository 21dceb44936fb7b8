#pragma once

#include "engine/scene/Layer.h"

// The base of every scene layer: answers the Android keys and drops the
// textures nothing shows any more when a scene is set up.
class RVKeyPadScence : public eng::Layer {
public:
    bool init() override;
    // Asks the platform shell for its exit dialog; the scene keeps running.
    void keyBackClicked() override;
    void keyMenuClicked() override {}
};
