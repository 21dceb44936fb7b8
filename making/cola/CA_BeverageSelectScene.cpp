/*
 * Runs the cola pouring step as a chain of call-backs. A cell picked in the pop-up grid yields a
 * list position, which becomes one or two bottles waiting off stage. The first slides in, its tilt
 * or touch calls startPourOut, and the glass reports the end of the fill through the delegate
 * methods, which send the bottle away and either bring the second one or reveal the next button.
 * firstBottle, secondBottle and pourStream double as the state of this sequence, so they must go
 * back to null as soon as their sprites are removed. The glass itself outlives the pouring and
 * travels on through GameSharedService.
 */
#include "making/cola/CA_BeverageSelectScene.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "choice/widgets/popup/RVPopLayer.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "making/cola/ColaDrinks.h"
#include "making/kit/StreamFoot.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/pour/KWPourOutAccelerateSprite.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using ChoiceKit::numbered;
using SceneKit::at;

namespace {

const char* const kSceneName = "CA_BeverageSelectScene";
// Keys name the scheduled call-backs, so that one can be stopped without touching the other.
const char* const kListWatchKey = "beverage.listWatch";
const Size kBox(320, 480);
// Fraction of the box's width: beyond 1, so a bottle waits right of the box.
constexpr float kOffStageX = 1.25f;
// Where the bottle's picture puts its mouth over the glass when tipped.
constexpr float kPouringX = 0.708f;
constexpr float kBottleY = 0.67f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kStreamFrameSeconds = 0.2f;
const char* const kStreamFootKey = "beverage.streamFoot";
// The soda pictures' surface is their top row; the glasses' inside bottom
// stands this high over their picture's bottom edge.
constexpr float kSodaSurfaceBelowTop = 1;
constexpr float kFlatInsideBottom = 14;
constexpr float kStemmedInsideBottom = 70;
const char* const kDrinkCell = "sl_yl_yl_%d.png";
const char* const kDrinkCellFrame = "ui_ant.png";
const char* const kDrinkCellFrameSelected = "ui_ant_1.png";

// The hint bubble starts invisible so its fade-in is all that is seen.
void fadeInFromNothing(KWMessageSprite* bubble) {
    bubble->setOpacity(0);
    // The label has its own opacity and may be missing, so it is cleared apart from the bubble.
    if (bubble->getLabel()) bubble->getLabel()->setOpacity(0);
    bubble->fadeIn();
}

} // namespace

// The hand-over is ignored: the picked glass is read from GameSharedService in init instead.
REGISTER_SCENE(CA_BeverageSelectScene, [](const HandOver&) { return CA_BeverageSelectScene::scene(); });

Scene* CA_BeverageSelectScene::scene() {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    CA_BeverageSelectScene* layer = create();
    // Without a layer the caller still gets an empty scene; without a scene it gets null.
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ui_bgh.jpg")) scene->addChild(bg, 0);
    scene->addChild(layer, 1);
    // The three layers were made and filled in init and join the scene here. Props lie above this
    // layer; menu and buttons lie above the props.
    layer->prop_.handTo(scene, 2);
    layer->menu_.handTo(scene, 3);
    layer->button_.handTo(scene, 3);
    return scene;
}

CA_BeverageSelectScene* CA_BeverageSelectScene::create() {
    return createWithInit(new CA_BeverageSelectScene(), [](CA_BeverageSelectScene* s) { return s->init(); });
}

bool CA_BeverageSelectScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(false);
    RVUtilities::scaleLayerToLeftbottom(this, kBox);
    glassIndex = GameSharedService::getGameInstance()->colaGlassIndex;
    // A glass never picked shows the first one.
    if (glassIndex < 1) glassIndex = 1;
    // Glasses go in threes: 1 to 3 give group 1, 4 to 6 give group 2. Glass 5, for example, gives
    // (5 - 1) / 3 + 1 = 2 in whole numbers. The group picks the mask, the liquid's start height
    // and the inside bottom.
    glassGroup = (glassIndex - 1) / 3 + 1;
    // loadGameUI adds children to these layers, so they must exist and be scaled before it runs.
    if (!prop_.make() || !menu_.make() || !button_.make()) return false;
    for (HeldLayer* l : {&prop_, &menu_, &button_}) RVUtilities::scaleLayerToLeftbottom(l->get(), kBox);
    loadGameUI();
    return true;
}

void CA_BeverageSelectScene::onEnter() {
    RVKeyPadScence::onEnter();
    // Composed while the scene slides in: the list's first frame then
    // finds its cells' page ready instead of waiting for it.
    ChoiceKit::packCellsAhead(this, {ChoiceKit::numberedList(kDrinkCell, kDrinkCount)}, kDrinkCellFrame,
                              kDrinkCellFrameSelected);
}

void CA_BeverageSelectScene::loadGameUI() {
    // The tool-sized frame: the bottle comes in beside it.
    drinkListMenu_ = ChoiceKit::makeChoiceButton(
        "slx_qs.png", at(0.5f, 0.8f), [this](MenuItem* s) { selectBeverageMenuItemCallFunc(s); }, "slx_kdt.png",
        "slx_kdtx.png");
    if (drinkListMenu_) menu_.get()->addChild(drinkListMenu_);

    const std::string glassPicture = numbered("zl_bz_bz_%d.png", glassIndex);
    beverageContainer = BeverageContainerSprite::createBeverage();
    if (beverageContainer) {
        beverageContainer->setPosition(at(0.5f, 0.21f));
        beverageContainer->setAnchorPoint(Vec2(0.5f, 0.5f));
        prop_.get()->addChild(beverageContainer, 2);
        beverageContainer->setDelegate(this);
        // No drink is known yet; readyToPourOut sets this again before any bottle can pour.
        beverageContainer->hasSecondBeverage = false;
        beverageContainer->setContainer(glassPicture.c_str());
    }
    // The same picture a second time, at the same place but in front: with z-order 4 it covers the
    // liquid (2) and the bottle (3), while the stream (1) runs behind them all.
    if (Sprite* glass = Sprite::create(glassPicture)) {
        glass->setPosition(at(0.5f, 0.21f));
        prop_.get()->addChild(glass, 4);
    }

    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.06f), [this](MenuItem* s) { swapToNextScene(s); }, &nextItem)) {
        // Stays hidden until finishPouring, so the child can't leave with an empty glass.
        nextItem->setVisible(false);
        button_.get()->addChild(next);
    }
}

MenuItem* CA_BeverageSelectScene::itemInScrollViewAtIndex(RVScrollView*, int index) {
    return ChoiceKit::makeCell(
        numbered(kDrinkCell, index + 1), cellTagBase + index + 1,
        [this](MenuItem* s) { selectCellInScrollItemMenuCallFunc(s); }, kDrinkCellFrame, kDrinkCellFrameSelected);
}

void CA_BeverageSelectScene::selectBeverageMenuItemCallFunc(MenuItem*) {
    if (chosen_) return;
    SceneKit::playSubButton();
    cellTagBase = kCellTagBase;
    RVUI::RVPopLayer* pop = RVScrollView::showPopupScrollViewWithDelegate(this);
    // The pop layer's first child is taken as the grid. Holding a reference keeps it valid for
    // watchDrinkList even after the pop layer has dropped it.
    openDrinkList_ = pop && !pop->getChildren().empty() ? pop->getChildren().front() : nullptr;
    if (openDrinkList_) schedule([this](float dt) { watchDrinkList(dt); }, kListWatchKey);
}

// Polls the grid until it is closing or off the stage, then stops itself and hides the banner
// again. A held node that is no RVScrollView counts as closed.
void CA_BeverageSelectScene::watchDrinkList(float) {
    auto* view = dynamic_cast<RVScrollView*>(openDrinkList_.get());
    if (view && !view->isClosing() && view->isRunning()) return;
    unschedule(kListWatchKey);
    openDrinkList_.reset();
    PXAD::showAD(false);
}

void CA_BeverageSelectScene::selectCellInScrollItemMenuCallFunc(MenuItem* sender) {
    if (chosen_ || !sender) return;
    // Set before anything else, so a second tap on a cell or on the list button does nothing.
    chosen_ = true;
    RVScrollView::removePopScrollView();
    SceneKit::playMainButton();
    PXAD::showAD(false);
    // Hidden here already: the watch has nothing left to do.
    unschedule(kListWatchKey);
    openDrinkList_.reset();
    if (drinkListMenu_) {
        drinkListMenu_->setVisible(false);
        drinkListMenu_->removeFromParentAndCleanup(true);
        drinkListMenu_ = nullptr;
    }
    readyToPourOut(sender->getTag() - cellTagBase);
}

void CA_BeverageSelectScene::checkAndInitallBeverageContainer(bool mix) {
    if (beverageContainer) beverageContainer->hasSecondBeverage = mix;
}

// Makes a bottle that waits off stage, deaf to input, or returns null when its sprite can't be
// made. The caller stores the pointer; the prop layer owns the sprite.
KWPourOutAccelerateSprite* CA_BeverageSelectScene::makeBottle(int drink) {
    KWPourOutAccelerateSprite* bottle =
        KWPourOutAccelerateSprite::spriteWithFileName(numbered("tool_gj_yl_%d.png", drink).c_str());
    if (!bottle) return nullptr;
    prop_.get()->addChild(bottle, 3);
    bottle->setPosition(offStageX(bottle), at(0, kBottleY).y);
    bottle->setDelegate(this);
    // Also the angle sendBottleAway turns the bottle back to before it slides out.
    bottleRestAngle = -30;
    bottle->setPourOutAngleRange(bottleRestAngle, -110, bottleRestAngle);
    bottle->setAccelerometerEnabled(false);
    bottle->setTouchEnabled(false);
    // The tag carries the drink number: drink 3 gets 20003, and taking kBottleTagBase off gives 3
    // for the stream and liquid pictures.
    bottle->setTag(kBottleTagBase + drink);
    return bottle;
}

float CA_BeverageSelectScene::offStageX(const Node* bottle) const {
    // Right of the box, and on squat windows (where the box leaves room on
    // its right) also right of the window's edge, however the bottle turns.
    const Size s = bottle->getContentSize();
    // Half the diagonal is the furthest a corner gets from the picture's centre at any angle. A 60
    // by 80 picture at scale 1 gives 50, so a window edge at 400 asks for x = 450, unless the
    // box's own off-stage point lies further right.
    const float reach = 0.5f * std::hypot(s.width, s.height) * bottle->getScale();
    const float windowEdge = prop_.get()->convertToNodeSpace(Vec2(Director::instance().getWinSize().width, 0)).x;
    return std::max(at(kOffStageX, 0).x, windowEdge + reach);
}

// Turns a list position into bottles. Both are made at once, but the second stays off stage until
// the first has gone.
void CA_BeverageSelectScene::readyToPourOut(int position) {
    const ColaDrinks::Drink drink = ColaDrinks::atPosition(position);
    if (!drink.first) return;
    checkAndInitallBeverageContainer(drink.isMix());
    firstBottle = makeBottle(drink.first);
    if (!firstBottle) {
        // No bottle to tip: the child must not be kept here.
        finishPouring();
        return;
    }
    if (drink.isMix()) secondBottle = makeBottle(drink.second);
    // A mix whose second bottle is missing pours as a plain drink.
    checkAndInitallBeverageContainer(secondBottle != nullptr);
    // Must name the bottle about to pour before startPourOut builds its picture names from it.
    currentBeverage = firstBottle->getTag() - kBottleTagBase;
    slideBottleIn(firstBottle);
}

void CA_BeverageSelectScene::slideBottleIn(KWPourOutAccelerateSprite* bottle) {
    // Only x changes; on arrival the call-back wakes the bottle.
    bottle->runAction(Sequence::create({
        MoveTo::create(kSlideSeconds, Vec2(at(kPouringX, 0).x, bottle->getPosition().y)),
        CallFunc::create([this] { readyToPourOutBeverCallFunc(); }),
    }));
}

void CA_BeverageSelectScene::readyToPourOutBeverCallFunc() {
    // Serves both rounds: firstBottle is null by the time the second bottle arrives, so the second
    // is picked then.
    KWPourOutAccelerateSprite* bottle = firstBottle ? firstBottle : secondBottle;
    if (!bottle) return;
    // Only an arrived bottle hears the tilt and the finger.
    bottle->setAccelerometerEnabled(true);
    bottle->setTouchEnabled(true);
    bottle->startAccelerateTipAction();
    if (messageSprite) return; // still showing for the second bottle
    messageSprite = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "pour_the_beverage");
    if (!messageSprite) return;
    // Above the bottle's cap, clear of the glass and the stream.
    messageSprite->setPosition(at(0.5f, 0.9f));
    button_.get()->addChild(messageSprite, 10);
    fadeInFromNothing(messageSprite);
}

// Called by the bottle once it is tipped or tapped far enough to pour. Starts the stream, the
// rising liquid and the sound together; the glass's delegate calls end them.
void CA_BeverageSelectScene::startPourOut(KWPourOutAccelerateSprite* bottle) {
    if (!bottle || pourStream) return; // one pour at a time
    // Input and the tipping hint stop here, so the bottle holds still while it pours.
    bottle->setTouchEnabled(false);
    bottle->setAccelerometerEnabled(false);
    bottle->stopAccelerateTipAction();

    pourStream = Sprite::create(numbered("tool_gj_yl_%d_1.png", currentBeverage));
    if (pourStream) {
        // Centred at 0.6 of the box as drawn, held by its top so that it can
        // end on the liquid.
        pourStream->setAnchorPoint(Vec2(0.5f, 1));
        // The anchor is the top edge, so half the height is added to keep the picture's centre at
        // 0.6. A stream 200 high has its top 100 above that point.
        pourStream->setPosition(at(0.5f, 0.6f) + Vec2(0, pourStream->getContentSize().height / 2));
        prop_.get()->addChild(pourStream, 1);
        Animation* frames = Animation::create();
        frames->addSpriteFrameWithFileName(numbered("tool_gj_yl_%d_1.png", currentBeverage));
        frames->addSpriteFrameWithFileName(numbered("tool_gj_yl_%d_2.png", currentBeverage));
        frames->setDelayPerUnit(kStreamFrameSeconds);
        frames->setRestoreOriginalFrame(false);
        pourStream->runAction(RepeatForever::create(Animate::create(frames)));
    }

    const std::string liquid = numbered("bz_yl_yl%d.png", currentBeverage);
    if (beverageContainer && bottle == firstBottle) {
        beverageContainer->setStencil(numbered("bz_mask_mask_%d.png", glassGroup).c_str());
        // Kept in a field because the second liquid of a mix must start from the same height.
        beverageStartY = glassGroup == 2 ? -30 : -95;
        beverageContainer->setBeverage(beverageStartY, liquid.c_str(), false);
        // Set before the fill starts. A container 200 high gets 0.35 * 200 = 70.
        beverageContainer->fillHeight = kFillFraction * beverageContainer->getContentSize().height;
        beverageContainer->startFillFirstBeverageInContainer();
        beverageContainer->startBubbleFloatAction();
    } else if (beverageContainer && bottle == secondBottle) {
        // The mask, fill height and bubbles set for the first drink stay in use; the last argument
        // marks this as the second liquid.
        beverageContainer->setBeverage(beverageStartY, liquid.c_str(), true);
        beverageContainer->startFillSecendBeverageInContainer();
    }
    if (pourStream && beverageContainer) {
        // Scheduled after the stream's frames, which put its whole length back.
        const auto foot = [this] {
            MakingKit::endStreamAtSurface(pourStream, beverageContainer, kSodaSurfaceBelowTop,
                                          glassGroup == 2 ? kStemmedInsideBottom : kFlatInsideBottom);
        };
        // Run once now, so the stream already ends at the surface before the first scheduled call.
        foot();
        schedule([foot](float) { foot(); }, kStreamFootKey);
    }
    pourSoundId = AudioEngine::instance().playEffect("pour_water.mp3", true);
}

void CA_BeverageSelectScene::stopPouring() {
    // Stopped first, since the scheduled call works on pourStream, which is removed next. Clearing
    // the pointer also lets the second bottle pour.
    unschedule(kStreamFootKey);
    if (pourStream) {
        pourStream->removeFromParentAndCleanup(true);
        pourStream = nullptr;
    }
    AudioEngine::instance().stopEffect(pourSoundId);
}

// Turns the bottle back, slides it out, then goes on: to the second round, or to the end when
// `last` is set. A missing bottle skips the movement but not the next step, so the scene can't get
// stuck.
void CA_BeverageSelectScene::sendBottleAway(KWPourOutAccelerateSprite* bottle, bool last) {
    if (!bottle) {
        if (last) finishPouring();
        else readyToSecondPourOut();
        return;
    }
    bottle->runAction(Sequence::create({
        RotateTo::create(kSlideSeconds, bottleRestAngle),
        MoveTo::create(kSlideSeconds, Vec2(offStageX(bottle), bottle->getPosition().y)),
        CallFunc::create([this, last] {
            if (!last) {
                readyToSecondPourOut();
                return;
            }
            if (secondBottle) secondBottle->removeFromParentAndCleanup(true);
            secondBottle = nullptr;
            finishPouring();
        }),
    }));
}

// A plain drink also passes `false`: readyToSecondPourOut then finds no second bottle and
// finishes.
void CA_BeverageSelectScene::didAllBeverageFillInComplete() {
    stopPouring();
    sendBottleAway(firstBottle, false);
}

void CA_BeverageSelectScene::endToFirstBeverageFillIn() {
    stopPouring();
    sendBottleAway(firstBottle, false);
}

void CA_BeverageSelectScene::endToSecendBeverageFillIn() {
    stopPouring();
    sendBottleAway(secondBottle, true);
}

void CA_BeverageSelectScene::readyToSecondPourOut() {
    // Taken away before the second bottle slides in, as readyToPourOutBeverCallFunc prefers
    // firstBottle while it is set.
    if (firstBottle) firstBottle->removeFromParentAndCleanup(true);
    firstBottle = nullptr;
    if (!secondBottle) {
        finishPouring();
        return;
    }
    currentBeverage = secondBottle->getTag() - kBottleTagBase;
    slideBottleIn(secondBottle);
}

void CA_BeverageSelectScene::finishPouring() {
    if (nextItem) nextItem->setVisible(true);
    if (messageSprite) messageSprite->fadeOut();
}

void CA_BeverageSelectScene::swapToNextScene(MenuItem*) {
    if (leaving_) return; // pressed twice, or with another button
    leaving_ = true;
    SceneKit::playSubButton();
    GameSharedService* shared = GameSharedService::getGameInstance();
    if (beverageContainer) {
        beverageContainer->stopAllBubbleFloatAction();
        // This scene is going away: it no longer hears the glass.
        beverageContainer->setDelegate(nullptr);
    }
    // Must be set before the next scene is built, because the ice scene takes the glass from
    // drinkImage while it is being made.
    shared->drinkImage = beverageContainer;
    Scene* next = SceneRegistry::build(Chains::next(kSceneName));
    if (!next) {
        // Nowhere to go yet: the glass stays here, as it was.
        if (beverageContainer && beverageContainer->getParent() == prop_.get()) {
            beverageContainer->setDelegate(this);
            beverageContainer->startBubbleFloatAction();
        }
        // Lets a later press try again.
        leaving_ = false;
        return;
    }
    SceneKit::slideInFromRight(next, 0.5f);
}
