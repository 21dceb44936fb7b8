/*
 * Sets up the shared ice scene for cola by filling in a table of settings and handing it to the
 * base class. The one step of its own is taking the glass from the shared state instead of making
 * a new one.
 */
#include "making/ice/CA_MixIceCubeScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/navigation/SceneRegistry.h"

namespace {
IceSceneMember colaMember() {
    IceSceneMember m;
    m.sceneName = "CA_MixIceCubeScene";
    m.background = "ui_bgh.jpg";
    m.glassY = 0.21f;
    m.scoopY = 0.75f;
    m.dropSound = "water_drop.mp3";
    m.restartBubbles = true;
    m.stopBubbles = true;
    // Pointers to members, not values: they name which shared fields belong to cola, to be read on
    // an instance later.
    m.glassIndex = &GameSharedService::colaGlassIndex;
    m.drinkTo = &GameSharedService::drinkImage;
    return m;
}
} // namespace

REGISTER_SCENE(CA_MixIceCubeScene, [](const HandOver&) { return CA_MixIceCubeScene::scene(); });

CA_MixIceCubeScene::CA_MixIceCubeScene() : MixIceCubeSceneBase(colaMember()) {}

eng::Scene* CA_MixIceCubeScene::scene() {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create());
}

CA_MixIceCubeScene* CA_MixIceCubeScene::create() {
    return eng::createWithInit(new CA_MixIceCubeScene(), [](CA_MixIceCubeScene* s) { return s->init(); });
}

void CA_MixIceCubeScene::prepareGlass() {
    // The cast gives null when drinkImage is empty or is no BeverageContainerSprite, so adoptGlass
    // can be handed null.
    adoptGlass(dynamic_cast<BeverageContainerSprite*>(GameSharedService::getGameInstance()->drinkImage));
}
