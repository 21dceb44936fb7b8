/*
 * Configures the shared glass choice for the fruit juice chain, giving the base class its
 * pictures, its sound, the slide time and the shared field that receives the glass number.
 */
#include "choice/glass/FT_GlassSelectScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/navigation/SceneRegistry.h"

namespace {
GlassSceneMember juiceMember() {
    GlassSceneMember m;
    m.sceneName = "FT_GlassSelectScene";
    m.background = "ui_bg_bg.png";
    m.label = "slx_bz.png";
    m.mainSoundOnOpen = true;
    // A pointer to a member, not a value: the base writes the picked number through it into the
    // shared service.
    m.field = &GameSharedService::juiceGlassIndex;
    m.nextSeconds = 0.3f;
    return m;
}
} // namespace

REGISTER_SCENE(FT_GlassSelectScene, [](const HandOver&) { return FT_GlassSelectScene::scene(); });
FT_GlassSelectScene::FT_GlassSelectScene() : GlassSelectSceneBase(juiceMember()) {}

eng::Scene* FT_GlassSelectScene::scene() {
    // Has to stay ahead of assemble(), whose arguments already create the layer and its pictures.
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create());
}

FT_GlassSelectScene* FT_GlassSelectScene::create() {
    return eng::createWithInit(new FT_GlassSelectScene(), [](FT_GlassSelectScene* s) { return s->init(); });
}
