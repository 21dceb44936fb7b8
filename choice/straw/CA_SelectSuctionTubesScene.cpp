/*
 * Describes the cola chain's straw choice as data and leaves the behaviour to
 * StrawSelectSceneBase. colaMember() fills in the slots, positions and switches, the constructor
 * passes them to the base, which keeps its own copy, and scene() joins the new layer with the
 * three received ones through assemble().
 */
#include "choice/straw/CA_SelectSuctionTubesScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/navigation/SceneRegistry.h"

#include <algorithm>

using eng::Node;
using eng::Vec2;

namespace {
StrawSceneMember colaMember() {
    StrawSceneMember m;
    m.sceneName = "CA_SelectSuctionTubesScene";
    m.drinkFrom = &GameSharedService::drinkImage;
    m.drinkAt = Vec2(0.5f, 0.21f);
    m.frontFormat = "zl_bz_bz_%d.png";
    m.frontIndex = &GameSharedService::colaGlassIndex;
    m.restartBubbles = true;
    m.stopBubbles = true;
    // Fractions of the glass's own size: on a glass 200 wide and 300 high, straws 1 to 22 go to
    // (60, 270) and 23 to 30 to (132, 270).
    m.leftStraw = Vec2(0.3f, 0.9f);
    m.rightStraw = Vec2(0.66f, 0.9f);
    m.drinkTo = &GameSharedService::drinkImage;
    return m;
}
} // namespace

REGISTER_SCENE(CA_SelectSuctionTubesScene,
               [](const HandOver& h) { return CA_SelectSuctionTubesScene::scene(h.background, h.lower, h.upper); });

CA_SelectSuctionTubesScene::CA_SelectSuctionTubesScene() : StrawSelectSceneBase(colaMember()) {}

eng::Scene* CA_SelectSuctionTubesScene::scene(Node* background, Node* lower, Node* upper) {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create(), background, lower, upper);
}

CA_SelectSuctionTubesScene* CA_SelectSuctionTubesScene::create() {
    return eng::createWithInit(new CA_SelectSuctionTubesScene(),
                               [](CA_SelectSuctionTubesScene* s) { return s->init(); });
}
