/*
 * Grinds coffee into two cups, one after the other, from a single pour of beans and a single press
 * of the button. Each step starts the next through the end of an action: the bag slides in, tips,
 * leaves, a cup arrives and the button is enabled. The press starts the sound, the flow, the
 * sinking beans and the first fill. The container's completion report comes twice, and isSecondCup
 * tells whether to swap cups or to finish. Sound, flow and beans are paused during the swap and
 * resumed by readyToFillTheCup2(), so they have to outlive the first cup.
 */
#include "making/coffee/CF_GrindingCoffeeBeans.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/pour/KWPourOutAccelerateSprite.h"
#include "shell/bridge/PXJni.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

namespace {
const Size kBox(320, 480);

Sprite* place(Node* parent, const char* picture, Vec2 position, int z) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

// Without restoring the original frame, a sprite keeps the last picture shown when the animation
// ends.
Animation* frames(std::initializer_list<const char*> pictures, float delay) {
    Animation* animation = Animation::create();
    for (const char* p : pictures) animation->addSpriteFrameWithFileName(p);
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(false);
    return animation;
}
} // namespace

REGISTER_SCENE(CF_GrindingCoffeeBeans, [](const HandOver&) { return CF_GrindingCoffeeBeans::scene(); });

Scene* CF_GrindingCoffeeBeans::scene() {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    CF_GrindingCoffeeBeans* layer = create();
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ui_makebg.jpg")) scene->addChild(bg, 0);
    // The layers go in at rising z values, which puts the props above this layer and the button
    // layer above the props. They can be handed over only after init() has made them.
    scene->addChild(layer, 1);
    layer->topLeft_.handTo(scene, 1);
    layer->prop_.handTo(scene, 2);
    layer->topLeft2_.handTo(scene, 3);
    layer->button_.handTo(scene, 3);
    return scene;
}

CF_GrindingCoffeeBeans* CF_GrindingCoffeeBeans::create() {
    return createWithInit(new CF_GrindingCoffeeBeans(), [](CF_GrindingCoffeeBeans* s) { return s->init(); });
}

bool CF_GrindingCoffeeBeans::init() {
    if (!RVKeyPadScence::init()) return false;
    RVUtilities::scaleLayerToLeftbottom(this, kBox);
    if (!topLeft_.make() || !topLeft2_.make() || !prop_.make() || !button_.make()) return false;
    RVUtilities::scaleLayerToLeftTop(topLeft_.get(), kBox);
    RVUtilities::scaleLayerToLeftTop(topLeft2_.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(prop_.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(button_.get(), kBox);
    PXAD::showAD(false);

    place(props(), "kfmk_stbg.png", at(0.5f, 0.42f), 4);
    pushItem = MenuItemImage::create("kfmk_spush.png", "kfmk_spush_1.png", [this](MenuItem* s) { clickPushButton(s); });
    if (pushItem) {
        pushItem->setPosition(at(0.5f, 0.55f));
        // Disabled until a cup stands under the machine; readyToFillTheCup() enables it.
        pushItem->setEnabled(false);
        if (Menu* menu = Menu::createWithItem(pushItem)) {
            menu->setPosition(0, 0);
            props()->addChild(menu, 5);
        }
    }
    place(props(), "ui_makeslb.png", at(0.5f, 0.08f), 3);

    if ((messageSprite = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "pour_coffee_beans"))) {
        messageSprite->setPosition(at(0.5f, 0.1f));
        messageSprite->setVisible(false);
        props()->addChild(messageSprite, 10);
    }
    readyToPourOut();
    return true;
}

void CF_GrindingCoffeeBeans::readyToPourOut() {
    // Created hidden at z 2, behind the bag at z 3, and shown when the bag is tipped.
    if ((beanStream = place(props(), "tool_gj_kfd_1.png", at(0.61f, 0.71f), 2))) beanStream->setVisible(false);
    beanBag = KWPourOutAccelerateSprite::spriteWithFileName("tool_gj_kfd.png");
    // Without a bag the chain of steps doesn't start, and the button stays disabled.
    if (!beanBag) return;
    beanBag->setScale(0.4f);
    const float halfWidth = beanBag->getContentSize().width / 2;
    beanBag->setPosition(Vec2(kBox.width + halfWidth, at(0, 0.775f).y));
    beanBag->setDelegate(this);
    beanBag->setPourOutAngleRange(bottleRestAngle, kBagMostTipped, bottleRestAngle);
    // The bag ignores tilt and touch until it has slid into place, so it can't pour on the way in.
    beanBag->setAccelerometerEnabled(false);
    beanBag->setTouchEnabled(false);
    props()->addChild(beanBag, 3);
    beanBag->runAction(Sequence::create({MoveTo::create(0.35f, at(0.78f, 0.775f)), CallFunc::create([this] {
                                             if (poured_) return;
                                             beanBag->setAccelerometerEnabled(true);
                                             beanBag->setTouchEnabled(true);
                                             beanBag->startAccelerateTipAction();
                                             if (messageSprite) {
                                                 messageSprite->setVisible(true);
                                                 messageSprite->fadeIn();
                                             }
                                         })}));
}

void CF_GrindingCoffeeBeans::startPourOut(KWPourOutAccelerateSprite* bag) {
    // The bag may report its tilt again while pouring; poured_ keeps the beans, the sound and the
    // later steps from starting twice.
    if (poured_ || bag != beanBag) return;
    poured_ = true;
    if (messageSprite) messageSprite->fadeOut();
    beanBag->setTouchEnabled(false);
    beanBag->setAccelerometerEnabled(false);
    beanBag->stopAccelerateTipAction();
    beanSoundId = AudioEngine::instance().playEffect("coffee_beans.mp3");

    // Five rounds of two frames at 0.2 s make 2 s, the same time the bean pile takes to rise
    // below.
    if (beanStream) {
        beanStream->setVisible(true);
        beanStream->runAction(Sequence::create(
            {Repeat::create(Animate::create(frames({"tool_gj_kfd_2.png", "tool_gj_kfd_1.png"}, 0.2f)), 5),
             CallFunc::create([this] { stopBeanPourOutFlour(); })}));
    } else {
        // With no stream there is no action to wait for, so the following step is called directly.
        stopBeanPourOutFlour();
    }
    // The pile lies at z 2 behind the machine's picture at z 4 and rises from 0.665 to 0.7 of the
    // height, as if filling the hopper.
    if ((beanPile = place(props(), "kfmk_qkld_3.png", at(0.5f, 0.665f), 2)))
        beanPile->runAction(MoveTo::create(2.0f, at(0.5f, 0.7f)));
}

// Ends the sound and the stream together, then turns the bag upright before it slides away. The
// bag must stay until those actions are over, because its last one leads to readyToPushButton().
void CF_GrindingCoffeeBeans::stopBeanPourOutFlour() {
    AudioEngine::instance().stopEffect(beanSoundId);
    if (beanStream) {
        beanStream->removeFromParentAndCleanup(true);
        beanStream = nullptr;
    }
    if (!beanBag) {
        readyToPushButton();
        return;
    }
    // A full bag width beyond the box, further out than the half width it started from.
    const Vec2 away(kBox.width + beanBag->getContentSize().width, beanBag->getPosition().y);
    beanBag->runAction(Sequence::create({RotateTo::create(0.3f, bottleRestAngle), MoveTo::create(0.35f, away),
                                         CallFunc::create([this] { readyToPushButton(); })}));
}

void CF_GrindingCoffeeBeans::readyToPushButton() {
    // The bag is out of view by now. Clearing the pointer also makes startPourOut() reject any
    // late report from it.
    if (beanBag) {
        beanBag->removeFromParentAndCleanup(true);
        beanBag = nullptr;
    }
    // The arrival of the cup is what enables the button, so nothing can be ground before there is
    // a cup to catch it.
    if ((cupSprite = place(props(), "kfmk_kfbz.png", at(1.2f, 0.225f), 7)))
        cupSprite->runAction(Sequence::create(
            {MoveTo::create(1.0f, at(0.5f, 0.225f)), CallFunc::create([this] { readyToFillTheCup(); })}));
    // The flow is at z 5, the coffee at z 6 and the cup at z 7, so the flow runs down behind the
    // cup's picture.
    if ((coffeeFlow = place(props(), "kfmk_yz_1.png", at(0.5f, 0.25f), 5))) coffeeFlow->setVisible(false);
    // If the cup has no picture, no move will end, and the button has to be enabled from here.
    if (!cupSprite) readyToFillTheCup();
}

void CF_GrindingCoffeeBeans::readyToFillTheCup() {
    if (messageSprite) {
        messageSprite->setText("press_push_button");
        messageSprite->setVisible(true);
        messageSprite->fadeIn();
    }
    if (pushItem) pushItem->setEnabled(true);
}

// The filling cup has no field of its own and is looked up by its tag. That works only while at
// most one container with the tag is among the props.
BeverageContainerSprite* CF_GrindingCoffeeBeans::getCupOfCoffee() const {
    return dynamic_cast<BeverageContainerSprite*>(props()->getChildByTag(kCoffeeTag));
}

// Makes the container for either cup, at the spot where the cup's picture stands, so the coffee
// shows within it. The caller has to remove an earlier container first, as both would carry the
// same tag.
void CF_GrindingCoffeeBeans::fillNewCup() {
    BeverageContainerSprite* coffee = BeverageContainerSprite::createBeverage();
    if (!coffee) return;
    coffee->setPosition(at(0.5f, 0.225f));
    coffee->setAnchorPoint(Vec2(0.5f, 0.5f));
    coffee->setDelegate(this);
    coffee->hasSecondBeverage = false;
    coffee->setContainer("kfmk_kfbz.png");
    coffee->setStencil("kfmk_mask.png");
    coffee->setBeverage(-10, "kfmk_maskk.png", false);
    // A share of the container's height: 100 high gives a fill height of 40.
    coffee->fillHeight = 0.4f * coffee->getContentSize().height;
    props()->addChild(coffee, 6, kCoffeeTag);
    // Started after the container is on stage and its pictures, delegate and fill height are set;
    // the end is reported to didAllBeverageFillInComplete().
    coffee->startFillFirstBeverageInContainer();
}

void CF_GrindingCoffeeBeans::clickPushButton(MenuItem*) {
    // One press serves both cups. The button is disabled below and isn't enabled again, so the
    // second fill begins without the player.
    if (!pushItem || !pushItem->isEnabled()) return;
    SceneKit::playSubButton();
    grindSoundId = AudioEngine::instance().playEffect("pouring.mp3", true);
    if (messageSprite) messageSprite->fadeOut();
    pushItem->setEnabled(false);
    pushItem->selected(); // stays pressed while the grinder runs

    if (coffeeFlow) {
        coffeeFlow->setVisible(true);
        coffeeFlow->runAction(
            RepeatForever::create(Animate::create(frames({"kfmk_yz_2.png", "kfmk_yz_3.png", "kfmk_yz_4.png"}, 0.2f))));
    }
    fillNewCup();
    // The pile sinks for 6 s of running time. The pause between the cups stops this clock too, so
    // the sinking is spread over both fills.
    if (beanPile) beanPile->runAction(MoveTo::create(6.0f, at(0.5f, 0.625f)));
}

// The first report swaps the cups; the second one ends the grinding and brings the next button.
void CF_GrindingCoffeeBeans::didAllBeverageFillInComplete() {
    if (coffeeFlow) coffeeFlow->setVisible(false);
    ActionManager& actions = ActionManager::instance();
    if (!isSecondCup) {
        isSecondCup = true;
        // Between the cups the grinder only pauses: its sound and the
        // emptying hopper go on from where they were.
        AudioEngine::instance().pauseEffect(grindSoundId);
        if (beanPile) actions.pauseTarget(beanPile);
        if (coffeeFlow) actions.pauseTarget(coffeeFlow);
        if (cupSprite) cupSprite->runAction(MoveTo::create(1.0f, at(-1.2f, 0.225f)));
        // The coffee and the cup's picture are separate nodes, so both get the same move over the
        // same second and leave as one.
        if (BeverageContainerSprite* full = getCupOfCoffee()) full->runAction(MoveTo::create(1.0f, at(-1.2f, 0.225f)));
        Sprite* second = place(props(), "kfmk_kfbz.png", at(1.2f, 0.225f), 7);
        if (second)
            second->runAction(Sequence::create(
                {MoveTo::create(1.0f, at(0.5f, 0.225f)), CallFunc::create([this] { readyToFillTheCup2(); })}));
        // The first cup picture goes when the second has arrived.
        leavingCup_ = cupSprite;
        cupSprite = second;
        // Without a picture for the second cup the refill starts right away.
        if (!second) readyToFillTheCup2();
        return;
    }
    AudioEngine::instance().stopEffect(grindSoundId);
    // Releases the pressed look set in clickPushButton(), which lasted through both fills.
    if (pushItem) pushItem->unselected();
    if (beanPile) beanPile->stopAllActions();
    if (coffeeFlow) coffeeFlow->stopAllActions();
    // The next button is created only here, so it can't be pressed before the second cup is full.
    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.04f), [this](MenuItem* s) { nextItemClick(s); }, &nextItem))
        button_.get()->addChild(next, 1);
}

void CF_GrindingCoffeeBeans::readyToFillTheCup2() {
    if (leavingCup_) {
        leavingCup_->removeFromParentAndCleanup(true);
        leavingCup_ = nullptr;
    }
    // The old container goes before fillNewCup() adds another with the same tag; otherwise a
    // lookup could find the emptied-out first cup.
    if (Node* full = props()->getChildByTag(kCoffeeTag)) full->removeFromParentAndCleanup(true);
    fillNewCup();
    ActionManager& actions = ActionManager::instance();
    if (coffeeFlow) {
        coffeeFlow->setVisible(true);
        // Picks up the frame loop and the sinking pile where didAllBeverageFillInComplete() paused
        // them, so neither is created again.
        actions.resumeTarget(coffeeFlow);
    }
    if (beanPile) actions.resumeTarget(beanPile);
    AudioEngine::instance().resumeEffect(grindSoundId);
}

// leaving_ lets only the first press through, so the next scene is built once.
void CF_GrindingCoffeeBeans::nextItemClick(MenuItem*) {
    if (leaving_) return;
    leaving_ = true;
    if (Node* coffee = props()->getChildByTag(kCoffeeTag)) coffee->removeFromParentAndCleanup(true);
    SceneKit::playSubButton();
    SceneKit::slideInFromRight(SceneRegistry::build(Chains::next("CF_GrindingCoffeeBeans")), 0.5f);
}
