/*
 * Describes the cola decoration in a table and leaves building, picking, undo and leaving to
 * OrnamentSceneBase. The glass is taken from the shared drinkImage, shown with its bubbles and
 * stored back there on the way out, so it must be set before this scene is created if it is to
 * appear.
 */
#include "decoration/cola/CA_OrnamentColaScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/navigation/SceneRegistry.h"

using eng::Vec2;

namespace {
// The base's buildDrink adds slot 0 behind the glass front and slot 1 before it, which is what the
// slot numbers here rely on.
OrnamentSceneMember colaMember() {
    OrnamentSceneMember m;
    m.sceneName = "CA_OrnamentColaScene";
    m.categories = {
        {"slx_bg.png", 4, "sl_bgt_bgt_%d.png", "zl_bgt_bgt_%d.png", OrnamentTarget::background()},
        {"slx_ny.png", 40, "sl_cream_cream_%d.png", "zl_cream_cream_%d.png",
         OrnamentTarget::inSlot(0, Vec2(0.5f, 0.6f))},
        {"slx_tz.png", 59, "sl_tz_tz_%d.png", "zl_tz_tz_%d.png", OrnamentTarget::inSlot(1, Vec2(0.5f, 0.5f))},
        {"slx_tg.png", 60, "sl_tgt_tgt_%d.png", "zl_tgt_tgt_%d.png", OrnamentTarget::inSlot(0, Vec2(0.5f, 0.6f))},
    };
    m.toolClick = OrnamentClick::Sub;
    m.sceneBackground = "ui_bgh.jpg";
    m.defaultBackground = "ui_bgh.jpg";
    m.backgroundOverlay = "ui_bg_3.png";
    m.drinkFrom = &GameSharedService::drinkImage;
    m.drinkTo = &GameSharedService::drinkImage;
    m.drinkAt = Vec2(0.5f, 0.21f);
    m.frontIndex = &GameSharedService::colaGlassIndex;
    m.startBubbles = true;
    return m;
}
} // namespace

REGISTER_SCENE(CA_OrnamentColaScene, [](const HandOver&) { return CA_OrnamentColaScene::scene(); });

CA_OrnamentColaScene::CA_OrnamentColaScene() : OrnamentSceneBase(colaMember()) {}

eng::Scene* CA_OrnamentColaScene::scene() {
    // Purged before this scene loads its own pictures.
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create());
}

CA_OrnamentColaScene* CA_OrnamentColaScene::create() {
    return eng::createWithInit(new CA_OrnamentColaScene(), [](CA_OrnamentColaScene* s) { return s->init(); });
}
