/*
 * Stages an ice cream for eating: the two halves of the chosen container go into the drink node,
 * and the flattened picture of the food hangs under the back half, so it moves with it. init
 * builds the halves first, because scene then needs the back as the picture's parent and as the
 * space in which bites are measured. Taps and the hint are left to the base class.
 */
#include "presentation/eating/CM_DisplayScene.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "shell/GameSharedService.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

REGISTER_SCENE(CM_DisplayScene,
               [](const HandOver& h) { return CM_DisplayScene::scene(h.background, h.food, nullptr); });

const DisplaySceneBase::Style CM_DisplayScene::kStyle{
    /*share*/ Click::Main,
    /*email*/ Click::Sub,
    /*album*/ Click::Sub,
    /*home*/ Click::Sub,
    /*draw*/ Click::Main,
    /*shareRefreshesScreen*/ true,
    /*buttonsInSeconds*/ 0.2f,
    /*homeFadeSeconds*/ 0.5f,
    /*halo*/ Halo::OnTheButton,
};

namespace {

Sprite* containerPart(const char* prefix, int zOrder, Node* drink) {
    // The stored index counts from 0 and the picture files from 1: index 2 asks for number 3.
    const int n = GameSharedService::getGameInstance()->creamContainerIndex + 1;
    Sprite* part = Sprite::create(prefix + RVUtilities::convertIntToString(n) + ".png");
    if (part) {
        part->setPosition(SceneKit::at(0.5f, 0.35f));
        drink->addChild(part, zOrder);
    }
    return part;
}

} // namespace

Scene* CM_DisplayScene::scene(Node* backgroundNode, Node* picture, Node* spare) {
    CM_DisplayScene* layer = create();
    Scene* scene = stage(layer, backgroundNode);
    if (!scene) return nullptr;
    // Drawn in the container back's space: they stay where they are in it.
    Node* back = layer->containerBack ? static_cast<Node*>(layer->containerBack) : layer->drinkNode.get();
    // If the back could not be loaded, the food goes straight into the drink node, where its 5 and
    // 6 still lie below the front's 9.
    layer->takePicture(picture, back, kPictureZ);
    layer->takeSpare(spare, back, kSpareZ);
    layer->addEmptyNodeOverTheFood();
    layer->finishStage(scene);
    return scene;
}

CM_DisplayScene* CM_DisplayScene::create() {
    return createWithInit(new CM_DisplayScene(), [](CM_DisplayScene* s) { return s->init(); });
}

bool CM_DisplayScene::init() {
    if (!EatingDisplayScene::init()) return false;
    containerBack = containerPart("cm_zl_rq_rqh_", kContainerBackZ, drinkNode.get());
    containerFront = containerPart("cm_zl_rq_rqq_", kContainerFrontZ, drinkNode.get());
    return true;
}
