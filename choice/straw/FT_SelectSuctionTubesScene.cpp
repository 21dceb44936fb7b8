/*
 * Describes the juice chain's straw choice for StrawSelectSceneBase, which runs it. Both bubble
 * switches keep their default of false, so the base neither starts nor stops the glass's bubbles
 * here.
 */
#include "choice/straw/FT_SelectSuctionTubesScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/navigation/SceneRegistry.h"

#include <algorithm>

using eng::Node;
using eng::Vec2;

namespace {
StrawSceneMember juiceMember() {
    StrawSceneMember m;
    m.sceneName = "FT_SelectSuctionTubesScene";
    m.drinkFrom = &GameSharedService::juiceDrinkImage;
    m.drinkAt = Vec2(0.5f, 0.3f);
    m.frontFormat = "zl_bz_bz_%d.png";
    m.frontIndex = &GameSharedService::juiceGlassIndex;
    m.leftStraw = Vec2(0.3f, 0.9f);
    m.rightStraw = Vec2(0.66f, 0.9f);
    // The same slot as drinkFrom: the base reads the glass from it during init() and writes the
    // same pointer back when the player moves on.
    m.drinkTo = &GameSharedService::juiceDrinkImage;
    return m;
}
} // namespace

REGISTER_SCENE(FT_SelectSuctionTubesScene,
               [](const HandOver& h) { return FT_SelectSuctionTubesScene::scene(h.background, h.lower, h.upper); });

FT_SelectSuctionTubesScene::FT_SelectSuctionTubesScene() : StrawSelectSceneBase(juiceMember()) {}

eng::Scene* FT_SelectSuctionTubesScene::scene(Node* background, Node* lower, Node* upper) {
    // Purging comes first, so textures nobody uses any more are dropped before create() loads this
    // scene's pictures.
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create(), background, lower, upper);
}

FT_SelectSuctionTubesScene* FT_SelectSuctionTubesScene::create() {
    return eng::createWithInit(new FT_SelectSuctionTubesScene(),
                               [](FT_SelectSuctionTubesScene* s) { return s->init(); });
}
