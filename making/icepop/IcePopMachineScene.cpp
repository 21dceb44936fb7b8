/*
 * Gives the machine scenes their shared frame. A subclass's init runs first and makes the three
 * layers; assemble then hands them to a new scene and takes the mould over. Once its machine is
 * done, the subclass calls addNextButton, whose press leads to goOn.
 */
#include "making/icepop/IcePopMachineScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

bool IcePopMachineScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    if (!bottomLayer_.make() || !buttonLayer_.make() || !topLayer_.make()) return false;
    // Each layer is fitted to a different edge of the window, so they can shift against each other
    // when its shape differs from the design box.
    RVUtilities::scaleLayerToMiddleBottom(bottomLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToRightbottom(buttonLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToMiddleTop(topLayer_.get(), kDesignSize);
    RVUtilities::addAdvert(topLayer_.get());
    return true;
}

void IcePopMachineScene::onExit() {
    RVKeyPadScence::onExit();
    stopSounds();
}

Scene* IcePopMachineScene::assemble(IcePopMachineScene* layer, const char* background, Node* mould, Vec2 mouldAt) {
    Scene* scene = Scene::create();
    // Checked before the mould is touched. A missing background, by contrast, is tolerated.
    if (!scene || !layer) return nullptr;
    scene->addChild(layer, 0);
    layer->background_ = RVBgLayer::layerWithFile(background);
    if (layer->background_) scene->addChild(layer->background_, 0);
    layer->bottomLayer_.handTo(scene, 0);
    layer->buttonLayer_.handTo(scene, 0);
    layer->topLayer_.handTo(scene, 0);
    if (mould) {
        // The scene before is still on stage and lets go of it here.
        ChoiceKit::adopt(mould, layer->getBottomLayer(), kMouldZOrder);
        mould->setPosition(SceneKit::at(mouldAt.x, mouldAt.y));
        layer->mould_ = mould;
    }
    return scene;
}

void IcePopMachineScene::addNextButton(std::function<void()> onPress) {
    // The item doubles as the flag that a button was already added.
    if (nextItem_) return;
    Menu* menu = SceneKit::nextButton(
        SceneKit::at(0.98f, 0.01f), [onPress = std::move(onPress)](MenuItem*) { onPress(); }, &nextItem_);
    if (!menu) return;
    // The button's own bottom-right corner now sits at the given point, so it grows inwards from
    // there.
    nextItem_->setAnchorPoint(Vec2(1, 0));
    buttonLayer_.get()->addChild(menu);
}

void IcePopMachineScene::goOn(const char* sceneName) {
    if (leaving_) return;
    SceneKit::playSubButton();
    // Until the next scene exists the player stays here.
    if (Scene* next = SceneRegistry::build(Chains::next(sceneName))) {
        // Set only after a successful build, so a failed one leaves the button usable for another
        // try.
        leaving_ = true;
        SceneKit::slideInFromRight(next, 0.5f);
    }
}
