/*
 * Turns taps into bites out of a picture of food. A subclass stages its scene and hands the
 * picture to takePicture, which settles both the render target to bite and the space the bites are
 * measured in; touchesBegan reads the two on each tap. The hint is built hidden in init and then
 * comes and goes with the buttons.
 */
#include "presentation/eating/EatingDisplayScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/render/RenderTexture.h"
#include "presentation/display/DisplayBites.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/layout/RVUtilities.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

namespace {
constexpr int kEmptyNodeZ = 7;
} // namespace

bool EatingDisplayScene::init() {
    if (!DisplaySceneBase::init()) return false;
    hint_ = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "tap_to_eat");
    if (hint_) {
        hint_->setPosition(SceneKit::at(0.5f, 0.72f));
        hint_->setVisible(false);
        addChild(hint_);
    }
    return true;
}

void EatingDisplayScene::takePicture(Node* picture, Node* parent, int zOrder) {
    if (!picture || !parent) return;
    ChoiceKit::adopt(picture, parent, zOrder);
    picture_ = picture;
    // touchesBegan measures the bite in this space; measured in the drink node instead, a picture
    // under a shifted parent would be bitten off by that shift.
    biteSpace_ = parent;
    biteRenderTexture = dynamic_cast<RenderTexture*>(picture);
}

void EatingDisplayScene::takeSpare(Node* spare, Node* parent, int zOrder) {
    auto* target = dynamic_cast<RenderTexture*>(spare);
    // Unlike the picture, a spare that is no render target is not adopted at all. biteSpace_ is
    // not set here, so parent must be the one given to takePicture for both bites to line up.
    if (!target || !parent) return;
    ChoiceKit::adopt(target, parent, zOrder);
    spare_ = target;
}

void EatingDisplayScene::addEmptyNodeOverTheFood() {
    if (Node* empty = Node::create()) drinkNode->addChild(empty, kEmptyNodeZ);
}

void EatingDisplayScene::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    Node* biteSpace = biteSpace_ ? biteSpace_ : drinkNode.get();
    // The crumbs fall where the finger is, whatever space the food is in.
    DisplayBites::bite({biteRenderTexture, spare_}, RVUtilities::getLocationByTouchesInNode(touches, biteSpace),
                       drinkNode.get(), RVUtilities::getLocationByTouchesInNode(touches, drinkNode.get()), crumbsZ_);
}

void EatingDisplayScene::showAllButtons(float dt) {
    DisplaySceneBase::showAllButtons(dt);
    if (!hint_) return;
    hint_->setVisible(true);
    hint_->fadeIn();
}

void EatingDisplayScene::disappearAllButtons() {
    DisplaySceneBase::disappearAllButtons();
    if (!hint_) return;
    hint_->setVisible(false);
    hint_->fadeOut();
}
