/*
 * Stages an ice pop for eating: the stick and the flattened picture both go into the drink node,
 * so bites and crumbs share one space. The stick stays a separate node that the bite code is not
 * given. No spare target is handed over, so a tap bites the picture alone.
 */
#include "presentation/eating/IM_DisplayScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/scene/Scene.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

REGISTER_SCENE(IM_DisplayScene,
               [](const HandOver& h) { return IM_DisplayScene::scene(h.background, h.stick, h.food); });

const DisplaySceneBase::Style IM_DisplayScene::kStyle{
    /*share*/ Click::Main,
    /*email*/ Click::Main,
    /*album*/ Click::Main,
    /*home*/ Click::Sub,
    /*draw*/ Click::Sub,
    /*shareRefreshesScreen*/ true,
    /*buttonsInSeconds*/ 0.2f,
    /*homeFadeSeconds*/ 1.0f,
    /*halo*/ Halo::OnTheButton,
};

Scene* IM_DisplayScene::scene(Node* backgroundNode, Node* popStick, Node* picture) {
    IM_DisplayScene* layer = create();
    Scene* scene = stage(layer, backgroundNode);
    if (!scene) return nullptr;
    Node* drink = layer->drinkNode.get();
    if (popStick) {
        // With the stick at 1, the crumbs at 3 and the picture at 5, crumbs fall behind the pop
        // but in front of its stick.
        ChoiceKit::adopt(popStick, drink, kStickZ);
        layer->popStick_ = popStick;
    }
    // The picture was drawn in the design box, as the drink node's space is.
    if (picture) picture->setPosition(SceneKit::at(0.5f, 0.5f));
    layer->takePicture(picture, drink, kPictureZ);
    layer->addEmptyNodeOverTheFood();
    layer->finishStage(scene);
    return scene;
}

IM_DisplayScene* IM_DisplayScene::create() {
    return createWithInit(new IM_DisplayScene(), [](IM_DisplayScene* s) { return s->init(); });
}
