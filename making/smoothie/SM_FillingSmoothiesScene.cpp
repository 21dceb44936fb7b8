/*
 * Pours the smoothie on one press and passes the filled container on. The jar, its button and the
 * stream are in this layer, the cup and its liquid in the prop layer; the two are scaled to
 * opposite screen edges, so the stream between them must be stretched and then trimmed.
 * pushButtonClick() starts sound, stream and fill, and the container, whose delegate is this
 * scene, reports back through didAllBeverageFillInComplete(), which ends the pour and shows the
 * next button.
 */
#include "making/smoothie/SM_FillingSmoothiesScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "making/kit/FrameAnimations.h"
#include "making/kit/StreamFoot.h"
#include "making/smoothie/SmoothiePictures.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

REGISTER_SCENE(SM_FillingSmoothiesScene, [](const HandOver&) { return SM_FillingSmoothiesScene::scene(); });

Scene* SM_FillingSmoothiesScene::scene() {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    SM_FillingSmoothiesScene* layer = create();
    // A layer that failed to build leaves an empty scene, not a null one.
    if (!scene || !layer) return scene;
    if (layer->backgroundLayer_) scene->addChild(layer->backgroundLayer_.get(), 0);
    scene->addChild(layer, 0);
    // Handed over after this layer has been added, at the same z-order, so that the cup is drawn
    // over the foot of the stream.
    layer->propLayer_.handTo(scene, 0);
    layer->emptyLayer_.handTo(scene, 0);
    return scene;
}

SM_FillingSmoothiesScene* SM_FillingSmoothiesScene::create() {
    return createWithInit(new SM_FillingSmoothiesScene(), [](SM_FillingSmoothiesScene* s) { return s->init(); });
}

bool SM_FillingSmoothiesScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    backgroundLayer_ = RVBgLayer::layerWithFile("ui_bg_1.png");
    // The jar hangs from the top edge and the cup stands on the bottom one;
    // both centred, so that on a squat screen the cup is still under the jar.
    RVUtilities::scaleLayerToMiddleTop(this, kDesignSize);
    if (!propLayer_.make() || !emptyLayer_.make()) return false;
    RVUtilities::scaleLayerToMiddleBottom(propLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(emptyLayer_.get(), kDesignSize);
    RVUtilities::addAdvert(this);

    GameSharedService* shared = GameSharedService::getGameInstance();
    const std::string cupPicture = SmoothiePictures::cup(shared->smoothieCupIndex);

    if (Sprite* top = Sprite::create("bsj_bsj_1.png")) {
        top->setPosition(at(0.5f, 0.84f));
        addChild(top, 2);
    }
    MenuItem* push = nullptr;
    if (Menu* menu = SceneKit::imageButton(
            "bsj_bsj_2.png", "bsj_bsj_3.png", at(0.5f, 0.76f), [this](MenuItem* s) { pushButtonClick(s); }, &push)) {
        // The cast relies on imageButton() making a MenuItemImage; pushButtonClick() needs that
        // type to change the picture. Without a menu pushItem stays null, which is tested there.
        pushItem = static_cast<MenuItemImage*>(push);
        addChild(menu, 4);
    }

    Layer* props = propLayer_.get();
    if (Menu* next = SceneKit::nextButton(
            at(0.81f, 0.06f), [this](MenuItem* s) { OnNextMenuClick(s); }, &nextItem)) {
        nextItem->setVisible(false);
        props->addChild(next, 6);
    }
    if ((cupSprite = Sprite::create(cupPicture))) {
        cupSprite->setPosition(at(0.5f, 0.2f));
        // One in front of the container at 2, so the liquid is seen behind the cup's picture.
        props->addChild(cupSprite, 3);
    }

    if ((beverageContainer = BeverageContainerSprite::createBeverage())) {
        beverageContainer->setAnchorPoint(Vec2(0.5f, 0.5f));
        props->addChild(beverageContainer, 2);
        // Set before any fill can start: the end of the pour, and with it the next button, comes
        // through this delegate.
        beverageContainer->setDelegate(this);
        beverageContainer->hasSecondBeverage = false;
        beverageContainer->setContainer(cupPicture.c_str());
        beverageContainer->setStencil("bz_mask_1.png");
        beverageContainer->setPosition(at(0.5f, 0.201f));
        // Taken from the cup: setBeverage makes the size the smoothie's.
        beverageContainer->fillHeight = kFillFraction * beverageContainer->getContentSize().height;
        // The picture's name is a temporary string, so its c_str() is good only for the length of
        // this call.
        beverageContainer->setBeverage(kSmoothieStartY,
                                       SmoothiePictures::smoothieForFilling(shared->smoothieFlavour).c_str(), false);
    }
    return true;
}

void SM_FillingSmoothiesScene::reachCup(Sprite* falling) const {
    // Held by its top at the spout. On a screen taller than the box the
    // jar's layer sits higher than the cup's by the extra height: the stream
    // keeps its top and grows by it.
    falling->setAnchorPoint(Vec2(0.5f, 1));
    falling->setPosition(at(0.5f, kSpoutY));
    // Layer positions are in the scene's units, the stream's height in this layer's own, hence the
    // division by the scale. Layers 160 apart at scale 2 leave a gap of 80; a stream 200 high is
    // then stretched by 280 / 200 = 1.4.
    const float gap = (getPosition().y - propLayer_.get()->getPosition().y) / getScale();
    const float h = falling->getContentSize().height;
    // No gap means the picture's own length will do, and a height of zero must not reach the
    // division below.
    if (gap <= 0 || h <= 0) return;
    falling->setScaleY((h + gap) / h);
}

void SM_FillingSmoothiesScene::onExit() {
    // Zero stands for no sound playing. After a finished pour the id is already zero and nothing
    // is stopped here.
    if (pourSoundId) AudioEngine::instance().stopEffect(pourSoundId);
    pourSoundId = 0;
    RVKeyPadScence::onExit();
}

void SM_FillingSmoothiesScene::pushButtonClick(MenuItem*) {
    // Stays set for the life of the scene: one press, one pour.
    if (pouring_) return;
    pouring_ = true;
    SceneKit::playMainButton();
    pourSoundId = AudioEngine::instance().playEffect("juicing.mp3", true);
    if (pushItem) {
        // The pressed picture becomes the normal one, so the button goes on looking pushed in
        // while it is disabled.
        pushItem->setNormalImageFile("bsj_bsj_3.png");
        pushItem->setEnabled(false);
    }
    const int flavour = GameSharedService::getGameInstance()->smoothieFlavour;
    if ((stream = Sprite::create(SmoothiePictures::blenderStream(flavour, 1)))) {
        reachCup(stream);
        addChild(stream, 1);
        // Frame 2 leads because the sprite was created with frame 1.
        stream->runAction(MakingKit::loopFiles(
            {SmoothiePictures::blenderStream(flavour, 2), SmoothiePictures::blenderStream(flavour, 1)}, 0.2f));
        // Every frame, after the stream's frames put its whole length back.
        const auto foot = [this] {
            MakingKit::endStreamAtSurface(stream, beverageContainer, kSurfaceBelowTop, kCupInsideBottom);
        };
        // Run once by hand as well, so that the stream is already cut to the surface before the
        // first scheduled call.
        foot();
        schedule([foot](float) { foot(); }, kStreamFootKey);
    }
    // Started last, so that the end of the fill finds the stream and its schedule in place to be
    // stopped.
    if (beverageContainer) beverageContainer->startFillFirstBeverageInContainer();
    else didAllBeverageFillInComplete(); // nothing to fill: done at once
}

void SM_FillingSmoothiesScene::didAllBeverageFillInComplete() {
    if (pourSoundId) AudioEngine::instance().stopEffect(pourSoundId);
    pourSoundId = 0;
    AudioEngine::instance().stopAllEffects();
    if (nextItem) nextItem->setVisible(true);
    unschedule(kStreamFootKey);
    if (stream) {
        // Hidden, not removed: the pointer stays good for getStream().
        stream->setVisible(false);
        stream->stopAllActions();
    }
}

void SM_FillingSmoothiesScene::OnNextMenuClick(MenuItem*) {
    if (leaving_) return;
    SceneKit::playMainButton();
    // Stored before the next scene is built, because the topping scene reads it in its init(). It
    // may be null, which is tested there.
    GameSharedService::getGameInstance()->smoothieDrinkImage = beverageContainer;
    Scene* next = SceneRegistry::build(Chains::next("SM_FillingSmoothiesScene"));
    if (!next) return;
    leaving_ = true;
    SceneKit::slideInFromRight(next, 0.5f);
}
