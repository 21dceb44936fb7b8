/*
 * Configures the shared glass choice for the cola chain: the struct filled in here goes through
 * the constructor to the base class, which builds the scene and handles the taps.
 */
#include "choice/glass/CA_GlassSelectScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/navigation/SceneRegistry.h"

namespace {
// mainSoundOnOpen keeps its default of false, so opening the grid plays the sub button sound.
GlassSceneMember colaMember() {
    GlassSceneMember m;
    m.sceneName = "CA_GlassSelectScene";
    m.background = "ui_bgh.jpg";
    m.label = "slx_bz.png";
    m.field = &GameSharedService::colaGlassIndex;
    m.nextSeconds = 0.5f;
    return m;
}
} // namespace

REGISTER_SCENE(CA_GlassSelectScene, [](const HandOver&) { return CA_GlassSelectScene::scene(); });
CA_GlassSelectScene::CA_GlassSelectScene() : GlassSelectSceneBase(colaMember()) {}

eng::Scene* CA_GlassSelectScene::scene() {
    // Comes before create(), so the purge is over when this scene's own pictures are loaded.
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create());
}

CA_GlassSelectScene* CA_GlassSelectScene::create() {
    return eng::createWithInit(new CA_GlassSelectScene(), [](CA_GlassSelectScene* s) { return s->init(); });
}
