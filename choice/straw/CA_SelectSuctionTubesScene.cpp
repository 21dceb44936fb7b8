#include "choice/straw/CA_SelectSuctionTubesScene.h"

#include "choice/straw/PreparedDrinks.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/SceneRegistry.h"

#include <algorithm>

using eng::Node;
using eng::Vec2;

namespace {
const StrawSceneMember kMember{
    &GameSharedService::drinkImage,
    Vec2(0.5f, 0.21f),
    "zl_bz_bz_%d.png",
    &GameSharedService::colaGlassIndex,
    true,
    true,
    false,
    Vec2(0.3f, 0.9f),
    Vec2(0.66f, 0.9f),
    &GameSharedService::drinkImage,
    nullptr,
};
}

// Opened directly: a filled glass and the layers a decoration scene hands over.
REGISTER_SCENE_LAUNCH(CA_SelectSuctionTubesScene, [] {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->drinkKind = GameSharedService::kDrinkCola;
    if (shared->colaGlassIndex < 1) shared->colaGlassIndex = 1;
    shared->drinkImage = PreparedDrinks::fullColaGlass(shared->colaGlassIndex);
    PreparedDrinks::Layers layers = PreparedDrinks::decorationLayers("ui_bgh.jpg");
    return CA_SelectSuctionTubesScene::scene(layers.background, layers.lower, layers.upper);
});

REGISTER_SCENE_WITH_LAYERS(CA_SelectSuctionTubesScene, [](Node* background, Node* lower, Node* upper) {
    return CA_SelectSuctionTubesScene::scene(background, lower, upper);
});

CA_SelectSuctionTubesScene::CA_SelectSuctionTubesScene() : StrawSelectSceneBase(kMember) {}

eng::Scene* CA_SelectSuctionTubesScene::scene(Node* background, Node* lower, Node* upper) {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create(), background, lower, upper);
}

CA_SelectSuctionTubesScene* CA_SelectSuctionTubesScene::create() {
    return eng::createWithInit(new CA_SelectSuctionTubesScene(),
                               [](CA_SelectSuctionTubesScene* s) { return s->init(); });
}
