#include "choice/glass/CA_GlassSelectScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/SceneRegistry.h"

namespace {
const GlassSceneMember kMember{
    "ui_bgh.jpg", "slx_bz.png", false, &GameSharedService::colaGlassIndex, "CA_BeverageSelectScene", 0.5f};
}

REGISTER_SCENE(CA_GlassSelectScene, [] { return CA_GlassSelectScene::scene(); });
// Opened directly, it is as if the start menu had sent the player here.
REGISTER_SCENE_LAUNCH(CA_GlassSelectScene, [] {
    GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkCola;
    return CA_GlassSelectScene::scene();
});

CA_GlassSelectScene::CA_GlassSelectScene() : GlassSelectSceneBase(kMember) {}

eng::Scene* CA_GlassSelectScene::scene() {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create());
}

CA_GlassSelectScene* CA_GlassSelectScene::create() {
    return eng::createWithInit(new CA_GlassSelectScene(), [](CA_GlassSelectScene* s) { return s->init(); });
}
