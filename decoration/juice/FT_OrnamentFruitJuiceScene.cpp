/*
 * Holds only the juice scene's description and its way of being created and registered; the
 * behaviour comes from OrnamentSceneBase, which receives the description in the constructor.
 */
#include "decoration/juice/FT_OrnamentFruitJuiceScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/navigation/SceneRegistry.h"

using eng::Vec2;

namespace {
OrnamentSceneMember juiceMember() {
    OrnamentSceneMember m;
    m.sceneName = "FT_OrnamentFruitJuiceScene";
    // Slices and fruit share slot 0 and start at the same point, while toppers have slot 1 to
    // themselves. The slots are named by index, so these numbers must match the order in which
    // slots are added.
    m.categories = {
        {"slx_bg.png", 4, "sl_bgt_bgt_%d.png", "zl_bgt_bgt_%d.png", OrnamentTarget::background()},
        {"slx_sgt.png", 20, "sl_sgt_sgt_%d.png", "zl_sgt_sgt_%d.png", OrnamentTarget::inSlot(0, Vec2(0.5f, 0.6f))},
        {"slx_tz.png", 59, "sl_tz_tz_%d.png", "zl_tz_tz_%d.png", OrnamentTarget::inSlot(1, Vec2(0.5f, 0.5f))},
        {"slx_tg.png", 60, "sl_tgt_tgt_%d.png", "zl_tgt_tgt_%d.png", OrnamentTarget::inSlot(0, Vec2(0.5f, 0.6f))},
    };
    m.toolClick = OrnamentClick::Sub;
    m.sceneBackground = "ui_ytbg3.jpg";
    m.defaultBackground = "ui_ytbg3.jpg";
    m.backgroundStrip = "ui_bg_1-1.png";
    // Source and destination are one field, so the drink handed on replaces the one that came in.
    m.drinkFrom = &GameSharedService::juiceDrinkImage;
    m.drinkTo = &GameSharedService::juiceDrinkImage;
    m.drinkAt = Vec2(0.5f, 0.3f);
    m.frontIndex = &GameSharedService::juiceGlassIndex;
    return m;
}
} // namespace

REGISTER_SCENE(FT_OrnamentFruitJuiceScene, [](const HandOver&) { return FT_OrnamentFruitJuiceScene::scene(); });

FT_OrnamentFruitJuiceScene::FT_OrnamentFruitJuiceScene() : OrnamentSceneBase(juiceMember()) {}

eng::Scene* FT_OrnamentFruitJuiceScene::scene() {
    // Purging comes before create, so textures no longer in use are freed before this scene loads
    // its own.
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create());
}

FT_OrnamentFruitJuiceScene* FT_OrnamentFruitJuiceScene::create() {
    return eng::createWithInit(new FT_OrnamentFruitJuiceScene(),
                               [](FT_OrnamentFruitJuiceScene* s) { return s->init(); });
}
