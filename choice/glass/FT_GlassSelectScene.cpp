#include "choice/glass/FT_GlassSelectScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/SceneRegistry.h"

namespace {
const GlassSceneMember kMember{"ui_bg_bg.png",        "slx_bz.png", true, &GameSharedService::juiceGlassIndex,
                               "FT_FruitSelectScene", 0.3f};
}

REGISTER_SCENE(FT_GlassSelectScene, [] { return FT_GlassSelectScene::scene(); });
// Opened directly, it is as if the start menu had sent the player here.
REGISTER_SCENE_LAUNCH(FT_GlassSelectScene, [] {
    GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkJuice;
    return FT_GlassSelectScene::scene();
});

FT_GlassSelectScene::FT_GlassSelectScene() : GlassSelectSceneBase(kMember) {}

eng::Scene* FT_GlassSelectScene::scene() {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create());
}

FT_GlassSelectScene* FT_GlassSelectScene::create() {
    return eng::createWithInit(new FT_GlassSelectScene(), [](FT_GlassSelectScene* s) { return s->init(); });
}
