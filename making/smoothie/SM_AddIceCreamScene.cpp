/*
 * Lays three coats of cream from a single tap. Each pass starts a wipe on the cup layer and a gun
 * move on the gun layer, and it is the end of the wipe, not of the move, that calls the next pass;
 * after the third the next button appears. The filled cup arrives through GameSharedService, waits
 * hidden in this scene and is put back there on leaving, so init() and OnNextMenuClick() are the
 * two ends of one handover.
 */
#include "making/smoothie/SM_AddIceCreamScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "making/smoothie/CreamWipe.h"
#include "making/smoothie/SmoothiePictures.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

namespace {
// As long as a wipe: 250 points by 5 is 50 frames, and 50 × 0.04 s is 2 s. Changing one without
// the other parts the gun from the edge of the cream. It also times a pass whose picture is
// missing.
constexpr float kGunSweepSeconds = 2;
} // namespace

REGISTER_SCENE(SM_AddIceCreamScene, [](const HandOver&) { return SM_AddIceCreamScene::scene(); });

Scene* SM_AddIceCreamScene::scene() {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    SM_AddIceCreamScene* layer = create();
    // With no layer the caller still gets a scene, an empty one; null comes back only when the
    // scene itself could not be made.
    if (!scene || !layer) return scene;
    if (layer->backgroundLayer_) scene->addChild(layer->backgroundLayer_.get(), 0);
    scene->addChild(layer, 0);
    layer->cupLayer_.handTo(scene, 0);
    layer->gunLayer_.handTo(scene, 0);
    layer->emptyLayer_.handTo(scene, 0);
    return scene;
}

SM_AddIceCreamScene* SM_AddIceCreamScene::create() {
    return createWithInit(new SM_AddIceCreamScene(), [](SM_AddIceCreamScene* s) { return s->init(); });
}

bool SM_AddIceCreamScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    isReadyForTap = true;
    backgroundLayer_ = RVBgLayer::layerWithFile("ui_bg_1.png");
    RVUtilities::scaleLayerToLeftTop(this, kDesignSize);
    if (!cupLayer_.make() || !gunLayer_.make() || !emptyLayer_.make()) return false;
    // Centred as in the filling scene before, so that on a squat screen the
    // cup does not jump sideways between the two.
    RVUtilities::scaleLayerToMiddleBottom(cupLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToMiddleBottom(gunLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(emptyLayer_.get(), kDesignSize);
    RVUtilities::addAdvert(this);

    GameSharedService* shared = GameSharedService::getGameInstance();
    Layer* cups = cupLayer_.get();
    if ((cupSprite = Sprite::create(SmoothiePictures::cup(shared->smoothieCupIndex)))) {
        cupSprite->setPosition(at(0.5f, 0.04f + kCupLift));
        // Back to front in this layer: the hidden cup at 0, the smoothie at 2, the third, second
        // and first cream at 3, 4 and 5, and this cup at 6 over them all.
        cups->addChild(cupSprite, 6);
    }
    if ((smoothieSprite = Sprite::create(SmoothiePictures::smoothieForTopping(shared->smoothieFlavour)))) {
        smoothieSprite->setPosition(at(0.51f, 0.265f + kCupLift));
        cups->addChild(smoothieSprite, 2);
    }
    if (Node* filled = shared->smoothieDrinkImage) {
        // Referenced before adopt() takes it from its old parent, so the node lives on until
        // OnNextMenuClick() hands it over. With nothing handed in, null is handed on.
        handedCup_ = filled;
        filled->setVisible(false);
        ChoiceKit::adopt(filled, cups, 0);
    }

    Layer* guns = gunLayer_.get();
    if ((creamGun = Sprite::create("nyg_nyg_2.png"))) {
        // Held by its top right corner, so the points given to sweepGun() are where that corner
        // goes: x = 1.5 starts the gun beyond the right edge.
        creamGun->setAnchorPoint(Vec2(1, 1));
        creamGun->setPosition(at(0.6f, 0.9f));
        guns->addChild(creamGun, 2);
    }
    if (Menu* next = SceneKit::nextButton(
            at(0.81f, 0.06f), [this](MenuItem* s) { OnNextMenuClick(s); }, &nextItem)) {
        nextItem->setVisible(false);
        guns->addChild(next, 3);
    }
    // Above the resting bag, the one thing to do here being a tap.
    if ((messageSprite = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "tap_to_add_cream"))) {
        messageSprite->setPosition(at(0.5f, 0.8f));
        guns->addChild(messageSprite, 10);
        messageSprite->setOpacity(0);
        if (auto* label = messageSprite->getLabel()) label->setOpacity(0);
        messageSprite->fadeIn();
    }
    setTouchEnabled(true);
    return true;
}

void SM_AddIceCreamScene::touchesBegan(const TouchSet&) {
    if (!isReadyForTap) return;
    // Nothing sets this back, so later taps cannot start a second chain or add a second nozzle.
    isReadyForTap = false;
    if (messageSprite) messageSprite->fadeOut();
    startCreamLayer(1, "nyg_ny_1.png", 5, &SM_AddIceCreamScene::showAnimation2);
    sweepGun(1.5f, 0.81f + kCupLift, 0.52f, 0.8f + kCupLift);
    if (creamGun)
        if (Sprite* nozzle = Sprite::create("nyg_nyg_3.png")) {
            // A child of the gun, so it moves with each sweep and is hidden along with it in
            // showNextButton().
            nozzle->setPosition(at(0.055f, 0.045f));
            creamGun->addChild(nozzle, 6);
        }
}

void SM_AddIceCreamScene::showAnimation2() {
    startCreamLayer(2, "nyg_ny_2.png", 4, &SM_AddIceCreamScene::showAnimation3);
    sweepGun(1.5f, 0.9f + kCupLift, 0.52f, 0.9f + kCupLift);
}

void SM_AddIceCreamScene::showAnimation3() {
    startCreamLayer(3, "nyg_ny_3.png", 3, &SM_AddIceCreamScene::showNextButton);
    sweepGun(1.3f, 0.95f + kCupLift, 0.75f, 0.95f + kCupLift);
}

void SM_AddIceCreamScene::showNextButton() {
    if (nextItem) nextItem->setVisible(true);
    if (creamGun) creamGun->setVisible(false);
}

// n runs from 1 to 3 and picks the slot in creamLayers; `then` is called once this pass is over,
// with or without a picture.
void SM_AddIceCreamScene::startCreamLayer(int n, const char* file, int zOrder, void (SM_AddIceCreamScene::*then)()) {
    Animate* wipe = nullptr;
    // The first pass alone begins at width 0, which gives it 51 frames, 2.04 s against 2 s for the
    // others.
    Sprite* layer = CreamWipe::create(file, n == 1, &wipe);
    creamLayers[n - 1] = layer;
    CallFunc* next = CallFunc::create([this, then] { (this->*then)(); });
    if (!layer) {
        // Without the picture the passes still follow one another.
        runAction(Sequence::create({DelayTime::create(kGunSweepSeconds), next}));
        return;
    }
    // Anchored at the top right, the corner that stays put while the strip widens to the left.
    layer->setAnchorPoint(Vec2(1, 1));
    layer->setPosition(at(0.895f, 0.53f + kCupLift));
    cupLayer_.get()->addChild(layer, zOrder);
    layer->runAction(Sequence::create({wipe, next}));
}

void SM_AddIceCreamScene::sweepGun(float fromX, float fromY, float toX, float toY) {
    if (!creamGun) return;
    // The last pass may end in this very frame: its move must not pull the gun back.
    creamGun->stopAllActions();
    creamGun->setPosition(at(fromX, fromY));
    creamGun->runAction(MoveTo::create(kGunSweepSeconds, at(toX, toY)));
}

void SM_AddIceCreamScene::OnNextMenuClick(MenuItem*) {
    if (leaving_) return;
    SceneKit::playMainButton();
    GameSharedService::getGameInstance()->smoothieDrinkImage = handedCup_.get();
    Scene* next = SceneRegistry::build(Chains::next("SM_AddIceCreamScene"));
    if (!next) return;
    // Set only once the next scene exists, so that after a failed build the button still answers.
    leaving_ = true;
    SceneKit::slideInFromRight(next, 0.5f);
}
