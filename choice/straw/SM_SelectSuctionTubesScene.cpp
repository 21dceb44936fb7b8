/*
 * Describes the smoothie chain's straw choice for StrawSelectSceneBase, which runs it. It differs
 * from a plain set-up in playing the main button sound before the grid opens, adding a background
 * of its own and storing the drink in another slot than it came from.
 */
#include "choice/straw/SM_SelectSuctionTubesScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/navigation/SceneRegistry.h"

#include <algorithm>

using eng::Node;
using eng::Vec2;

namespace {
StrawSceneMember smoothieMember() {
    StrawSceneMember m;
    m.sceneName = "SM_SelectSuctionTubesScene";
    m.drinkFrom = &GameSharedService::smoothieDrinkImage;
    m.drinkAt = Vec2(0.5f, 0.19f);
    m.frontFormat = "bz_bz_bl_%d.png";
    m.frontIndex = &GameSharedService::smoothieCupIndex;
    m.stopBubbles = true;
    m.mainSoundBeforeOpen = true;
    // A height above 1 lies past the cup's top edge: on a cup 200 high, 1.3 gives 260, which is 60
    // above it.
    m.leftStraw = Vec2(0.3f, 1.3f);
    m.rightStraw = Vec2(0.7f, 1.3f);
    // Not the slot named by drinkFrom, which the base leaves unchanged when it stores the cup
    // here.
    m.drinkTo = &GameSharedService::drinkImage;
    m.extraBackground = "ui_bg_3.png";
    return m;
}
} // namespace

REGISTER_SCENE(SM_SelectSuctionTubesScene,
               [](const HandOver& h) { return SM_SelectSuctionTubesScene::scene(h.background, h.lower, h.upper); });

SM_SelectSuctionTubesScene::SM_SelectSuctionTubesScene() : StrawSelectSceneBase(smoothieMember()) {}

eng::Scene* SM_SelectSuctionTubesScene::scene(Node* background, Node* lower, Node* upper) {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create(), background, lower, upper);
}

SM_SelectSuctionTubesScene* SM_SelectSuctionTubesScene::create() {
    return eng::createWithInit(new SM_SelectSuctionTubesScene(),
                               [](SM_SelectSuctionTubesScene* s) { return s->init(); });
}
