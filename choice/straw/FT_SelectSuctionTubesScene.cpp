#include "choice/straw/FT_SelectSuctionTubesScene.h"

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
    &GameSharedService::juiceDrinkImage,
    Vec2(0.5f, 0.3f),
    "zl_bz_bz_%d.png",
    &GameSharedService::juiceGlassIndex,
    false,
    false,
    false,
    Vec2(0.3f, 0.9f),
    Vec2(0.66f, 0.9f),
    &GameSharedService::juiceDrinkImage,
    nullptr,
};
}

// Opened directly: a filled glass and the layers a decoration scene hands over.
REGISTER_SCENE_LAUNCH(FT_SelectSuctionTubesScene, [] {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->drinkKind = GameSharedService::kDrinkJuice;
    if (shared->juiceGlassIndex < 1) shared->juiceGlassIndex = 1;
    shared->juiceDrinkImage = PreparedDrinks::fullJuiceGlass(shared->juiceGlassIndex);
    PreparedDrinks::Layers layers = PreparedDrinks::decorationLayers("ui_ytbg3.jpg");
    return FT_SelectSuctionTubesScene::scene(layers.background, layers.lower, layers.upper);
});

REGISTER_SCENE_WITH_LAYERS(FT_SelectSuctionTubesScene, [](Node* background, Node* lower, Node* upper) {
    return FT_SelectSuctionTubesScene::scene(background, lower, upper);
});

FT_SelectSuctionTubesScene::FT_SelectSuctionTubesScene() : StrawSelectSceneBase(kMember) {}

eng::Scene* FT_SelectSuctionTubesScene::scene(Node* background, Node* lower, Node* upper) {
    eng::Director::instance().purgeUnusedTextures();
    return assemble(eng::Scene::create(), create(), background, lower, upper);
}

FT_SelectSuctionTubesScene* FT_SelectSuctionTubesScene::create() {
    return eng::createWithInit(new FT_SelectSuctionTubesScene(),
                               [](FT_SelectSuctionTubesScene* s) { return s->init(); });
}
