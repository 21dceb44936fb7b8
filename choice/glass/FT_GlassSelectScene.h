#pragma once

#include "choice/glass/GlassSelectSceneBase.h"

// The fruit juice chain's first scene: the child picks the glass.
class FT_GlassSelectScene : public GlassSelectSceneBase {
public:
    static eng::Scene* scene();
    static FT_GlassSelectScene* create();

private:
    FT_GlassSelectScene();
};
