/*
 * Runs the straw choice for whichever drink the StrawSceneMember describes. init() makes the
 * layers, takes the drink from its shared slot and adds the glass front and buttons; assemble()
 * then puts the three received layers around them. The big button opens the grid, which asks this
 * scene for its cells, and a picked cell puts or changes the straw. Leaving writes the drink to
 * its outgoing slot and hands the three layers on.
 */
#include "choice/straw/StrawSelectSceneBase.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

namespace {
constexpr const char* kStrawCell = "sl_xg_xg_%d.png";
} // namespace
using SceneKit::at;

Scene* StrawSelectSceneBase::assemble(Scene* scene, StrawSelectSceneBase* layer, Node* background, Node* lower,
                                      Node* upper) {
    // Without a layer the scene comes back bare, and without a scene the result is null; either
    // way the three nodes are not taken over.
    if (!scene || !layer) return scene;
    scene->addChild(layer, 1);
    Layer* content = layer->layers_.content.get();
    layer->backgroundLayer = background;
    ChoiceKit::adopt(background, content, 0);
    if (layer->member_.extraBackground)
        if (RVBgLayer* extra = RVBgLayer::layerWithFile(layer->member_.extraBackground)) content->addChild(extra, 1);
    layer->lowerLayer = lower;
    // Drawing order on the content layer: background 0, drink 1, lower decorations 2, glass front
    // 3, upper decorations 4. The lower decorations therefore show between the drink and its
    // front.
    ChoiceKit::adopt(lower, content, 2);
    layer->upperLayer = upper;
    ChoiceKit::adopt(upper, content, 4);
    layer->layers_.handTo(scene);
    return scene;
}

void StrawSelectSceneBase::onEnter() {
    RVKeyPadScence::onEnter();
    ChoiceKit::packCellsAhead(this, {ChoiceKit::numberedList(kStrawCell, kStrawCount)});
}

bool StrawSelectSceneBase::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    pickedSprite = nullptr;
    RVUtilities::scaleLayerToLeftbottom(this, kDesignSize);
    // Must succeed before takeDrink() and the buttons, which all add their nodes to these layers.
    if (!layers_.make()) return false;

    takeDrink();
    GameSharedService* shared = GameSharedService::getGameInstance();
    // A cup never picked shows the first one.
    const int front = std::max(1, shared->*member_.frontIndex);
    if (Sprite* glassFront = Sprite::create(ChoiceKit::numbered(member_.frontFormat, front))) {
        glassFront->setPosition(at(member_.drinkAt.x, member_.drinkAt.y));
        layers_.content.get()->addChild(glassFront, 3);
    }

    if (Menu* choice = ChoiceKit::makeChoiceButton("slx_xg.png", at(0.5f, 0.77f),
                                                   [this](MenuItem* s) { selectCupMenuItemCallFunc(s); }))
        layers_.button.get()->addChild(choice);
    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.06f), [this](MenuItem* s) { swapToNextScene(s); }, &nextItem)) {
        // Stays hidden until the first pick, so the player can't leave without choosing.
        nextItem->setVisible(false);
        layers_.navigation.get()->addChild(next);
    }
    RVUtilities::addAdvert(layers_.top.get());
    return true;
}

void StrawSelectSceneBase::takeDrink() {
    // The member pointer selects which shared slot holds the drink. An empty slot is allowed: the
    // scene then opens without a glass.
    drinkNode = GameSharedService::getGameInstance()->*member_.drinkFrom;
    if (!drinkNode) return;
    drinkNode->setPosition(at(member_.drinkAt.x, member_.drinkAt.y));
    ChoiceKit::adopt(drinkNode, layers_.content.get(), 1);
    if (member_.restartBubbles)
        if (auto* glass = dynamic_cast<BeverageContainerSprite*>(drinkNode)) glass->startBubbleFloatAction();
}

MenuItem* StrawSelectSceneBase::itemInScrollViewAtIndex(RVScrollView*, int index) {
    // The grid counts from 0, pictures and tags from 1: index 0 gives picture 1 and tag 10001,
    // index 29 gives picture 30 and tag 10030.
    return ChoiceKit::makeCell(ChoiceKit::numbered(kStrawCell, index + 1), tagBase + index + 1,
                               [this](MenuItem* s) { selectCellInScrollItemMenuCallFunc(s); });
}

void StrawSelectSceneBase::selectCupMenuItemCallFunc(MenuItem*) {
    // Set before the grid opens, because opening it builds the cells at once and their tags start
    // from this value.
    tagBase = kStrawTagBase;
    if (member_.mainSoundBeforeOpen) SceneKit::playMainButton();
    RVScrollView::showPopupScrollViewWithDelegate(this);
    if (!member_.mainSoundBeforeOpen) SceneKit::playSubButton();
}

void StrawSelectSceneBase::selectCellInScrollItemMenuCallFunc(MenuItem* sender) {
    SceneKit::playMainButton();
    // This only starts the closing animation; the pop-up is removed when its fade ends, so the
    // sender's tag can still be read below.
    RVScrollView::removePopScrollView();
    const int n = sender->getTag() - kStrawTagBase;
    const std::string picture = ChoiceKit::numbered("zl_xg_xg_%d.png", n);
    // A later pick changes the picture of the same sprite, so there is never more than one straw.
    if (pickedSprite) {
        ChoiceKit::showPicture(pickedSprite, picture);
    } else {
        pickedSprite = Sprite::create(picture);
        if (pickedSprite) {
            // Without a glass the straw stands where the glass would be.
            Node* holder = drinkNode ? drinkNode : layers_.content.get();
            if (!drinkNode) pickedSprite->setPosition(at(member_.drinkAt.x, member_.drinkAt.y));
            holder->addChild(pickedSprite);
        }
        if (nextItem) nextItem->setVisible(true);
    }
    if (pickedSprite && drinkNode) {
        const Size d = drinkNode->getContentSize();
        // Worked out again on each pick, since a new straw may change sides: 22 stands on the
        // left, 23 on the right.
        const Vec2 f = n > kLastLeftStraw ? member_.rightStraw : member_.leftStraw;
        pickedSprite->setPosition(f.x * d.width, f.y * d.height);
    }
}

void StrawSelectSceneBase::swapToNextScene(MenuItem*) {
    SceneKit::playSubButton();
    if (member_.stopBubbles)
        if (auto* glass = dynamic_cast<BeverageContainerSprite*>(drinkNode)) glass->stopAllBubbleFloatAction();
    // Stored before the next scene is built, so the slot is already filled if that scene reads it
    // in its init(), as this one does. It is a plain pointer and doesn't keep the drink alive.
    GameSharedService::getGameInstance()->*member_.drinkTo = drinkNode;
    // Until the display scene exists the player stays here.
    HandOver handOver;
    handOver.background = backgroundLayer.get();
    handOver.lower = lowerLayer.get();
    handOver.upper = upperLayer.get();
    if (Scene* next = exit_.build(Chains::next(member_.sceneName), handOver)) SceneKit::slideInFromRight(next, 0.3f);
}
