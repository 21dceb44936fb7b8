#pragma once

#include "making/ice/MixIceCubeSceneBase.h"

// The cola chain's ice step, on the glass the pouring scene filled.
class CA_MixIceCubeScene : public MixIceCubeSceneBase {
public:
    static eng::Scene* scene();
    static CA_MixIceCubeScene* create();

protected:
    // Takes over the glass left in drinkImage and restarts its bubbles.
    void prepareGlass() override;

private:
    CA_MixIceCubeScene();
};
