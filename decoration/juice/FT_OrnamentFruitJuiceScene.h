#pragma once

#include "decoration/family/OrnamentSceneBase.h"

// The fruit-juice chain's decoration: the glass from the ice-cube scene,
// fruit slices, toppers and fruit, backgrounds over the counter strip.
class FT_OrnamentFruitJuiceScene : public OrnamentSceneBase {
public:
    static eng::Scene* scene();
    static FT_OrnamentFruitJuiceScene* create();

private:
    FT_OrnamentFruitJuiceScene();
};
