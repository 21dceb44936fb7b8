/*
 * Plays a fruit being juiced into a glass, from one press of a button to the way on. The factory
 * stores the fruit number only after init, so pictures that depend on it are loaded from onEnter
 * onwards. The press starts two keyed timers, one sinking the fruit and one moving the spurt, and
 * a delayed start of the filling; they run side by side and do not wait for each other. The
 * container reports a full glass through its delegate, which ends the sounds and the stream and
 * shows the next button. Sprite pointers go back to null on removal, and the timer steps test for
 * that.
 */
#include "making/juicer/FT_SqueezeJuiceScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "making/kit/FrameAnimations.h"
#include "making/kit/StreamFoot.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>

using namespace eng;
using SceneKit::at;

namespace {
// Each timer is stopped by the same key it was scheduled under, so the keys must stay distinct
// within this layer.
const char* const kFruitStepKey = "juicer.fruit";
const char* const kSpurtOutKey = "juicer.spurtOut";
const char* const kSpurtBackKey = "juicer.spurtBack";
const char* const kFillKey = "juicer.fill";
const char* const kStreamFootKey = "juicer.streamFoot";
constexpr float kGlassScale = 0.6f;
// The juice's empty level puts its surface on the inside bottom of the glass:
// a flat bottom, or the bowl of the stemmed glasses (group 2).
constexpr float kLiquidStartY = -56;
constexpr float kStemmedLiquidStartY = 0;
// The juice pictures leave this much clear above the surface.
constexpr float kJuiceSurfaceBelowTop = 25;
// The glasses' inside bottom, over their picture's bottom edge.
constexpr float kFlatInsideBottom = 14;
constexpr float kStemmedInsideBottom = 70;

// Zero means no loop is playing. The id is taken by reference and cleared, so the finished filling
// and onExit can both call this and the sound is stopped once.
void stopLoop(unsigned& id) {
    if (id) AudioEngine::instance().stopEffect(id);
    id = 0;
}
} // namespace

REGISTER_SCENE(FT_SqueezeJuiceScene, [](const HandOver& h) { return FT_SqueezeJuiceScene::scene(h.juiceIndex); });

Scene* FT_SqueezeJuiceScene::scene(unsigned juiceIndex) {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    FT_SqueezeJuiceScene* layer = create();
    // A layer that could not be built still gives a scene, only an empty one.
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ui_bg_bg.png")) scene->addChild(bg, 0);
    scene->addChild(layer, 1);
    // The working layers become children of the scene, not of this layer. The glass and machine
    // (2) therefore lie under both menus (3), and the advert's layer (4) over everything.
    layer->topLayer_.handTo(scene, 4);
    layer->propLayer_.handTo(scene, 2);
    layer->menuLayer_.handTo(scene, 3);
    layer->buttonLayer_.handTo(scene, 3);
    // Last step of the build: init has already run with the number still 0, so nothing in init may
    // ask for a fruit picture.
    layer->juiceIndex = juiceIndex;
    return scene;
}

FT_SqueezeJuiceScene* FT_SqueezeJuiceScene::create() {
    return createWithInit(new FT_SqueezeJuiceScene(), [](FT_SqueezeJuiceScene* s) { return s->init(); });
}

bool FT_SqueezeJuiceScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    RVUtilities::scaleLayerToLeftbottom(this, kDesignSize);
    if (!topLayer_.make() || !propLayer_.make() || !menuLayer_.make() || !buttonLayer_.make()) return false;
    RVUtilities::scaleLayerToMiddleTop(topLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(propLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(menuLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(buttonLayer_.get(), kDesignSize);

    glassIndex = GameSharedService::getGameInstance()->juiceGlassIndex;
    // Three glasses to a group, by whole-number division: glasses 1 to 3 give group 1, and glass 5
    // gives (5 - 1) / 3 + 1 = 2, the stemmed ones.
    glassGroup = (glassIndex - 1) / 3 + 1;
    Layer* props = propLayer_.get();

    if (Sprite* machine = Sprite::create("make_gj_gj_1.png")) {
        machine->setPosition(at(0.5f, 0.5f));
        props->addChild(machine, 2);
    }
    if (Sprite* front = Sprite::create("make_gj_gj_2.png")) {
        front->setPosition(at(0.5f, 0.438f));
        props->addChild(front, 2);
    }
    // Drawn over the fruit and the spurt (both at 0) and under the machine (2), so both move
    // behind the squeezer.
    if ((squeezerSprite = Sprite::create("make_gj_gj_3.png"))) {
        squeezerSprite->setPosition(at(0.5f, 0.533f));
        props->addChild(squeezerSprite, 1);
    }

    pushItem =
        MenuItemImage::create("make_gj_on.png", "make_gj_on1.png", [this](MenuItem* s) { startToSqueezeJuice(s); });
    // The item sits at the menu's origin, so the menu's position alone places the button.
    if (pushItem && (pushMenu = Menu::createWithItem(pushItem))) {
        pushItem->setPosition(0, 0);
        pushMenu->setPosition(at(0.5f, 0.475f));
        props->addChild(pushMenu, 2);
    }

    if ((beverageContainer = BeverageContainerSprite::createBeverage())) {
        beverageContainer->setPosition(at(0.5f, 0.23f));
        beverageContainer->setAnchorPoint(Vec2(0.5f, 0.5f));
        props->addChild(beverageContainer, 4);
        beverageContainer->setDelegate(this);
        beverageContainer->hasSecondBeverage = false;
        beverageContainer->setContainer(ChoiceKit::numbered("zl_bz_bz_%d.png", glassIndex).c_str());
        beverageContainer->setScale(kGlassScale);
    }
    // The same glass picture again, at the same place and scale, one step above the container: the
    // glass is drawn over the liquid. Move or scale both together.
    if (Sprite* glass = Sprite::create(ChoiceKit::numbered("zl_bz_bz_%d.png", glassIndex))) {
        glass->setPosition(at(0.5f, 0.23f));
        glass->setScale(kGlassScale);
        props->addChild(glass, 5);
    }

    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.06f), [this](MenuItem* s) { swapToNextScene(s); }, &nextItem)) {
        // Built now but hidden; didAllBeverageFillInComplete shows it, so the player cannot go on
        // before the glass is full.
        nextItem->setVisible(false);
        buttonLayer_.get()->addChild(next);
    }
    RVUtilities::addAdvert(topLayer_.get());
    return true;
}

void FT_SqueezeJuiceScene::onEnter() {
    // The fruit depends on the number the factory stores after init.
    if (!fruitLaid_) {
        // Set on the first entry and kept, so entering again lays no second fruit, even after the
        // first has been pressed away and its pointer is null.
        fruitLaid_ = true;
        if ((fruitSprite = Sprite::create(juicePicture("make_sg_sg_%d_1.png")))) {
            fruitSprite->setPosition(at(0.5f, 0.58f));
            propLayer_.get()->addChild(fruitSprite, 0);
        }
    }
    RVKeyPadScence::onEnter();
}

void FT_SqueezeJuiceScene::onExit() {
    stopLoop(machineSoundId);
    stopLoop(pourSoundId);
    RVKeyPadScence::onExit();
}

// Puts the fruit number into a picture name. Valid only once the factory has stored juiceIndex.
std::string FT_SqueezeJuiceScene::juicePicture(const char* format) const {
    return ChoiceKit::numbered(format, static_cast<int>(juiceIndex));
}

void FT_SqueezeJuiceScene::startToSqueezeJuice(MenuItem*) {
    // The flag is not cleared when the glass is full, so a scene squeezes once.
    if (squeezing_) return;
    squeezing_ = true;
    // The menu lets go of the item before it calls us: it stays pressed.
    if (pushItem) pushItem->selected();
    if (pushMenu) pushMenu->setTouchEnabled(false);
    machineSoundId = AudioEngine::instance().playEffect("icemaker.mp3", true);

    if (squeezerSprite)
        squeezerSprite->runAction(
            MakingKit::loopFiles({"make_gj_gj_3.png", "make_gj_gj_4.png", "make_gj_gj_5.png"}, 0.03f));
    if (fruitSprite)
        fruitSprite->runAction(
            MakingKit::loopFiles({juicePicture("make_sg_sg_%d_1.png"), juicePicture("make_sg_sg_%d_2.png")}, 0.1f));

    if ((juiceDropSprite = Sprite::create(juicePicture("make_sg_dh_%d_1.png")))) {
        // Half the height is taken off so that the picture, centred on its position, starts with
        // its top edge at 0.6 of the design height.
        const float half = juiceDropSprite->getContentSize().height / 2;
        juiceDropSprite->setPosition(0.5f * kDesignSize.width, 0.6f * kDesignSize.height - half);
        juiceDropSprite->setScaleX(0.8f);
        juiceDropSprite->setOpacity(0);
        propLayer_.get()->addChild(juiceDropSprite, 0);
        juiceDropSprite->runAction(
            MakingKit::loopFiles({juicePicture("make_sg_dh_%d_1.png"), juicePicture("make_sg_dh_%d_2.png")}, 0.1f));
    }

    squeezeCount = 0;
    juiceCount = 0;
    schedule([this](float) { squeezeFruitStep(); }, kFruitStepKey, kFruitStepSeconds);
    schedule([this](float) { juiceSpurtOutStep(); }, kSpurtOutKey, kSpurtOutStepSeconds);
    // The filling starts by the clock, while fruit and spurt are still moving; it does not depend
    // on either being there.
    scheduleOnce([this](float) { startToFillJuiceInCup(); }, kFillKey, kFillDelaySeconds);
}

void FT_SqueezeJuiceScene::squeezeFruitStep() {
    if (!fruitSprite) {
        unschedule(kFruitStepKey);
        return;
    }
    squeezeCount += 1;
    fruitSprite->setPosition(fruitSprite->getPosition() - Vec2(0, 1));
    // Narrows by a hundredth a step and stops near 0.96, after about four steps.
    if (fruitSprite->getScaleX() > 0.96f) fruitSprite->setScaleX(fruitSprite->getScaleX() - 0.01f);
    // The floor at 0 keeps the value from wrapping round to nearly opaque in its eight bits. From
    // 255 the fruit is invisible after 51 steps, about 5 seconds, though it may go on sinking.
    fruitSprite->setOpacity(static_cast<std::uint8_t>(std::max(0, fruitSprite->getOpacity() - 5)));
    // The picture's height need not be whole: stop on the step that reaches it.
    if (squeezeCount >= fruitSprite->getContentSize().height) {
        unschedule(kFruitStepKey);
        squeezeCount = 0;
        fruitSprite->removeFromParentAndCleanup(true);
        // Cleared along with the removal, because the sprite may be gone and later calls test this
        // pointer.
        fruitSprite = nullptr;
    }
}

void FT_SqueezeJuiceScene::juiceSpurtOutStep() {
    if (!juiceDropSprite) {
        unschedule(kSpurtOutKey);
        return;
    }
    juiceCount += 1;
    juiceDropSprite->setPosition(juiceDropSprite->getPosition() + Vec2(0, 2));
    if (juiceDropSprite->getScaleX() < 1) juiceDropSprite->setScaleX(juiceDropSprite->getScaleX() + 0.005f);
    if (juiceDropSprite->getOpacity() != 255)
        juiceDropSprite->setOpacity(static_cast<std::uint8_t>(std::min(255, juiceDropSprite->getOpacity() + 15)));
    // For a picture 205 points high the limit is 61.5, so the rise takes 62 steps: 124 points up
    // in 3.1 seconds. Full opacity comes earlier, at step 17.
    if (juiceCount >= 0.3f * juiceDropSprite->getContentSize().height) {
        juiceDropSprite->setOpacity(255);
        unschedule(kSpurtOutKey);
        // juiceCount is deliberately not reset here: the way back counts it down to zero, so it
        // takes as many steps as the rise.
        schedule([this](float) { juiceSpurtBackStep(); }, kSpurtBackKey, kSpurtBackStepSeconds);
    }
}

void FT_SqueezeJuiceScene::juiceSpurtBackStep() {
    if (!juiceDropSprite) {
        unschedule(kSpurtBackKey);
        return;
    }
    juiceCount -= 1;
    // Falls 3 points for every 2 it rose. After 62 steps up it drops 186 points, ending 62 below
    // its start before it is removed.
    juiceDropSprite->setPosition(juiceDropSprite->getPosition() - Vec2(0, 3));
    if (juiceDropSprite->getScaleX() > 0.8f) juiceDropSprite->setScaleX(juiceDropSprite->getScaleX() - 0.01f);
    if (juiceCount <= 0) {
        unschedule(kSpurtBackKey);
        juiceDropSprite->removeFromParentAndCleanup(true);
        juiceDropSprite = nullptr;
    }
}

void FT_SqueezeJuiceScene::startToFillJuiceInCup() {
    pourSoundId = AudioEngine::instance().playEffect("pouring.mp3", true);
    if ((pourStream = Sprite::create(juicePicture("make_bzyl_sz_%d_1.png")))) {
        // Anchored at its top centre, the stream keeps its upper end in place while its foot is
        // shortened.
        pourStream->setAnchorPoint(Vec2(0.5f, 1));
        pourStream->setPosition(at(0.495f, 0.485f));
        propLayer_.get()->addChild(pourStream, 3);
        pourStream->runAction(
            MakingKit::loopFiles({juicePicture("make_bzyl_sz_%d_1.png"), juicePicture("make_bzyl_sz_%d_2.png"),
                                  juicePicture("make_bzyl_sz_%d_3.png")},
                                 0.2f));
    }
    if (!beverageContainer) {
        didAllBeverageFillInComplete(); // nothing to fill: done at once
        return;
    }
    // The mask is chosen by group and the glass picture by glass, so the glasses of one group
    // share a mask.
    beverageContainer->setStencil(ChoiceKit::numbered("bz_mask_mask_%d.png", glassGroup).c_str());
    beverageContainer->setBeverage(glassGroup == 2 ? kStemmedLiquidStartY : kLiquidStartY,
                                   juicePicture("yl_yl_%d.png").c_str(), false);
    // The fill height follows the container's own size, in its unscaled points: 0.4 of a height of
    // 300 is 120.
    beverageContainer->fillHeight = 0.4f * beverageContainer->getContentSize().height;
    beverageContainer->startFillFirstBeverageInContainer();
    if (pourStream) {
        // Scheduled after the stream's frames, which put its whole length back.
        const auto foot = [this] {
            MakingKit::endStreamAtSurface(pourStream, beverageContainer, kJuiceSurfaceBelowTop,
                                          glassGroup == 2 ? kStemmedInsideBottom : kFlatInsideBottom);
        };
        // Run once at once, so the stream is not left at full length until the timer's first call.
        foot();
        schedule([foot](float) { foot(); }, kStreamFootKey);
    }
}

// Ends what belongs to the filling. The fruit and the spurt are left to finish on their own
// timers.
void FT_SqueezeJuiceScene::didAllBeverageFillInComplete() {
    stopLoop(machineSoundId);
    stopLoop(pourSoundId);
    unschedule(kStreamFootKey);
    if (pourStream) {
        pourStream->removeFromParentAndCleanup(true);
        pourStream = nullptr;
    }
    if (nextItem) nextItem->setVisible(true);
    // Only the button's look is released; its menu stays switched off, so it cannot be pressed
    // again.
    if (pushItem) pushItem->unselected();
    if (squeezerSprite) squeezerSprite->stopAllActions();
}

void FT_SqueezeJuiceScene::swapToNextScene(MenuItem*) {
    if (leaving_) return;
    SceneKit::playSubButton();
    // Stored before the next scene is built, so that the glass can already be found during the
    // build.
    GameSharedService::getGameInstance()->juiceDrinkImage = beverageContainer;
    HandOver handOver;
    handOver.juiceIndex = juiceIndex;
    Scene* next = SceneRegistry::build(Chains::next("FT_SqueezeJuiceScene"), handOver);
    // Until the ice-cube scene exists the player stays here.
    if (!next) return;
    // Set only once there is a scene to go to: a failed build leaves the button working, while
    // presses during the slide do nothing.
    leaving_ = true;
    SceneKit::slideInFromRight(next, 0.3f);
}
