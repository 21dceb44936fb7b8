#pragma once

#include "decoration/family/OrnamentSceneBase.h"

// The cola chain's decoration: the bubbling glass from the ice-cube scene,
// creams, toppers and fruit, and backgrounds under a bunting overlay.
class CA_OrnamentColaScene : public OrnamentSceneBase {
public:
    static eng::Scene* scene();
    static CA_OrnamentColaScene* create();

private:
    CA_OrnamentColaScene();
};
