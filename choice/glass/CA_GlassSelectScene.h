#pragma once

#include "choice/glass/GlassSelectSceneBase.h"

// The cola chain's first scene: the child picks the glass.
class CA_GlassSelectScene : public GlassSelectSceneBase {
public:
    static eng::Scene* scene();
    static CA_GlassSelectScene* create();

private:
    CA_GlassSelectScene();
};
