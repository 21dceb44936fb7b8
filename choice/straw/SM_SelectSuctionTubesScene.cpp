#include "choice/straw/SM_SelectSuctionTubesScene.h"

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
    &GameSharedService::smoothieDrinkImage,
    Vec2(0.5f, 0.19f),
    "bz_bz_bl_%d.png",
    &GameSharedService::smoothieCupIndex,
    false,
    true,
    true,
    Vec2(0.3f, 1.3f),
    Vec2(0.7f, 1.3f),
    &GameSharedService::drinkImage,
    "ui_bg_3.png",
};
}

// Opened directly: a filled glass and the layers a decoration scene hands over.
REGISTER_SCENE_LAUNCH(SM_SelectSuctionTubesScene, [] {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->drinkKind = GameSharedService::kDrinkSmoothie;
    // A cup never picked stays 0: the scene shows cup 1 for it.
    shared->smoothieDrinkImage =
        PreparedDrinks::smoothieCup(std::max(1, shared->smoothieCupIndex), shared->smoothieFlavour + 1);
    PreparedDrinks::Layers layers = PreparedDrinks::decorationLayers("zl_bgt_bgt_1.png");
    return SM_SelectSuctionTubesScene::scene(layers.background, layers.lower, layers.upper);
});

REGISTER_SCENE_WITH_LAYERS(SM_SelectSuctionTubesScene, [](Node* background, Node* lower, Node* upper) {
    return SM_SelectSuctionTubesScene::scene(background, lower, upper);
});

SM_SelectSuctionTubesScene::SM_SelectSuctionTubesScene() : StrawSelectSceneBase(kMember) {}

eng::Scene* SM_SelectSuctionTubesScene::scene(Node* background, Node* lower, Node* upper) {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create(), background, lower, upper);
}

SM_SelectSuctionTubesScene* SM_SelectSuctionTubesScene::create() {
    return eng::createWithInit(new SM_SelectSuctionTubesScene(),
                               [](SM_SelectSuctionTubesScene* s) { return s->init(); });
}
