/*
 * Builds the blender step of the smoothie chain and drives it as a one-way sequence of ice, milk,
 * lid, blend and next button. Touch callbacks, tilt callbacks and the ends of actions each call
 * the following step, and the flags set on the way are never cleared, so a step is not repeated in
 * the same scene. Pictures that fail to load leave null pointers, which the steps test, and a
 * timed or immediate fallback replaces a lost ice, milk or lid animation. Draggable tools live in
 * this layer, the machine and its contents in the prop layer, the advert in the top layer.
 */
#include "making/blender/SM_SqueezeJuiceScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "making/blender/BlenderPictures.h"
#include "making/kit/FrameAnimations.h"
#include "props/pour/KWPourOutAccelerateSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <cmath>

using namespace eng;
using SceneKit::at;

namespace {
// Shared by the ice, the carton and the fallback without ice, so the ice that goes in by itself
// does so when the dragged one would have arrived.
constexpr float kSlideInSeconds = 0.35f;

// The parent owns the sprite; the returned pointer is only borrowed and is null when the picture
// cannot be made, so callers must test it before use.
Sprite* place(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    Sprite* s = Sprite::create(file);
    if (!s) return nullptr;
    s->setPosition(position);
    parent->addChild(s, zOrder);
    return s;
}
} // namespace

REGISTER_SCENE(SM_SqueezeJuiceScene, [](const HandOver&) { return SM_SqueezeJuiceScene::scene(); });

// All layers go in at z 0, so the order of adding stacks them: background, this layer with the ice
// and milk, props, then the top layer. If the layer fails, the caller still gets an empty scene.
Scene* SM_SqueezeJuiceScene::scene() {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    SM_SqueezeJuiceScene* layer = create();
    if (!scene || !layer) return scene;
    if (layer->backgroundLayer_) scene->addChild(layer->backgroundLayer_.get(), 0);
    scene->addChild(layer, 0);
    // iceInJar and later steps still reach the prop layer through propLayer_, so it must stay
    // valid after being handed over.
    layer->propLayer_.handTo(scene, 0);
    layer->topLayer_.handTo(scene, 0);
    return scene;
}

SM_SqueezeJuiceScene* SM_SqueezeJuiceScene::create() {
    return createWithInit(new SM_SqueezeJuiceScene(), [](SM_SqueezeJuiceScene* s) { return s->init(); });
}

bool SM_SqueezeJuiceScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    flavour_ = GameSharedService::getGameInstance()->smoothieFlavour;
    // Held by a counted reference because it has no parent until scene() adds it.
    backgroundLayer_ = RVBgLayer::layerWithFile("ui_bg_1.png");
    // Centred on the bottom edge like the smoothie scenes after it, so the
    // blender stands in the middle of a squat screen too.
    RVUtilities::scaleLayerToMiddleBottom(this, kDesignSize);
    if (!propLayer_.make() || !topLayer_.make()) return false;
    RVUtilities::scaleLayerToMiddleBottom(propLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftTop(topLayer_.get(), kDesignSize);
    RVUtilities::addAdvert(topLayer_.get());

    Layer* props = propLayer_.get();
    // Depths in the prop layer: the contents use 2 and 3 and the jar 4, so whatever goes into the
    // jar is drawn behind it.
    jarSprite = place(props, "jbj_jbj_1.png", at(0.5f, 0.32f), 4);
    // Waits beyond the right edge until stopPourOutMilk slides it over the jar.
    if ((lidSprite = place(props, "jbj_jbj_3.png", at(1.5f, 0.62f), 3))) lidSprite->setVisible(false);
    place(props, "jbj_jbj_2.png", at(0.5f, 0.3f), 1);
    place(props, "jbj_an_1.png", at(0.5f, 0.1f), 5);
    if (Menu* knob = SceneKit::imageButton(
            "jbj_an_3.png", "jbj_an_3.png", at(0.5f, 0.1f), [this](MenuItem* s) { buttonPressed(s); }, &pushItem)) {
        // Stays off until the lid step ends, so the blend cannot start before ice and milk are in.
        pushItem->setEnabled(false);
        props->addChild(knob, 5);
    }
    if (Menu* next = SceneKit::nextButton(
            at(0.81f, 0.06f), [this](MenuItem* s) { onNextButtonClick(s); }, &nextItem)) {
        nextItem->setVisible(false);
        props->addChild(next, 8);
    }
    materialSprite = place(props, BlenderPictures::jar(flavour_, 1), at(0.5f, 0.352f), 2);
    if ((messageSprite = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "put_ice_into_machine"))) {
        // Over the ice, clear of the jar, its base and the knob.
        messageSprite->setPosition(at(0.5f, 0.845f));
        // The text set here is the first hint; showHint(nullptr) reveals it unchanged once the ice
        // has arrived.
        messageSprite->setVisible(false);
        props->addChild(messageSprite, 10);
    }

    if (!(iceTool = KWTouchableSprite::spriteWithFileName("xzsl_zz_2.png"))) {
        // Nothing to drag: the ice goes in by itself.
        runAction(Sequence::create({DelayTime::create(kSlideInSeconds), CallFunc::create([this] { iceInJar(); })}));
    } else {
        iceTool->setPosition(at(1.5f, kIceRestY));
        addChild(iceTool, 4);
        iceTool->setDelegate(this);
        iceTool->setVisible(false); // takes no touch until it is shown
        iceTool->runAction(
            Sequence::create({MoveTo::create(kSlideInSeconds, at(0.5f, kIceRestY)), CallFunc::create([this] {
                                  showHint(nullptr);
                                  iceTool->setVisible(true);
                              })}));
    }
    return true;
}

void SM_SqueezeJuiceScene::onExit() {
    if (machineSoundId) AudioEngine::instance().stopEffect(machineSoundId);
    machineSoundId = 0;
    RVKeyPadScence::onExit();
}

// A null key keeps the present text. Every action on the message is stopped here, including a
// move, so a new move must be started after this call.
void SM_SqueezeJuiceScene::showHint(const char* key) {
    if (!messageSprite) return;
    if (key) messageSprite->setText(key);
    // A fade-out still running would fight the fade-in.
    messageSprite->stopAllActions();
    if (Label* label = messageSprite->getLabel()) label->stopAllActions();
    messageSprite->setVisible(true);
    messageSprite->fadeIn();
}

// Only starts the fade; a showHint that follows at once, as from iceInJar, cuts it short.
void SM_SqueezeJuiceScene::hideHint() {
    if (messageSprite) messageSprite->fadeOut();
}

// --- the ice

void SM_SqueezeJuiceScene::didStartMovingSprite(KWTouchableSprite*) { SceneKit::playSubButton(); }

void SM_SqueezeJuiceScene::didEndMovingSprite(KWTouchableSprite* sprite) {
    if (!sprite || iceInJar_) return;
    // The resting height of 0.72 lies above the 0.7 line, so a mere tap does not count. In a box
    // 1000 high the ice rests at 720: let go at 710 it returns, at 690 it drops in.
    if (sprite->getPosition().y >= kIceDropLine * kDesignSize.height) {
        sprite->setPosition(at(0.5f, kIceRestY)); // not in the jar yet: back to try again
        return;
    }
    sprite->setTouchEnabled(false);
    sprite->runAction(FadeOut::create(0.3f));
    iceInJar();
}

void SM_SqueezeJuiceScene::iceInJar() {
    iceInJar_ = true;
    if (materialSprite) materialSprite->runAction(FadeOut::create(0.3f));
    // Same place and depth as the plain material, so the two 0.3 s fades cross and the ice seems
    // to appear in it.
    if ((materialWithIceSprite = place(propLayer_.get(), BlenderPictures::jar(flavour_, 2), at(0.5f, 0.352f), 2))) {
        materialWithIceSprite->setOpacity(0);
        materialWithIceSprite->runAction(FadeIn::create(0.3f));
    }
    hideHint();
    readyToPourOutMilk();
}

// --- the milk

void SM_SqueezeJuiceScene::readyToPourOutMilk() {
    showHint("pour_milk_into_machine");
    // Made before the carton, since the fallback below calls startPourOut at once and that needs
    // the stream.
    if ((milkStream = place(this, "tool_gj_milk_1.png", at(0.32f, 0.54f), 3))) milkStream->setVisible(false);
    if (!(milkCarton = KWPourOutAccelerateSprite::spriteWithFileName("tool_gj_milk.png"))) {
        startPourOut(nullptr); // nothing to tip: the milk goes in by itself
        return;
    }
    milkCarton->setPosition(at(1.6f, 0.72f));
    addChild(milkCarton, 3);
    milkCarton->setDelegate(this);
    milkCarton->setPourOutAngleRange(kMilkRestAngle, kMilkPourAngle, kMilkRestAngle);
    // Tilt and touch stay off during the slide, so the carton cannot pour before it is over the
    // jar.
    milkCarton->setAccelerometerEnabled(false);
    milkCarton->setTouchEnabled(false);
    milkCarton->runAction(Sequence::create({MoveTo::create(kSlideInSeconds, at(0.5f, 0.72f)), CallFunc::create([this] {
                                                milkCarton->setAccelerometerEnabled(true);
                                                milkCarton->setTouchEnabled(true);
                                                milkCarton->startAccelerateTipAction();
                                            })}));
}

void SM_SqueezeJuiceScene::startPourOut(KWPourOutAccelerateSprite* sprite) {
    // One pour per scene: a second one would add another milk sprite and run stopPourOutMilk
    // twice.
    if (pouring_) return;
    pouring_ = true;
    pourSoundId = AudioEngine::instance().playEffect("pour_water.mp3");
    hideHint();
    if (sprite) {
        sprite->setTouchEnabled(false);
        sprite->setAccelerometerEnabled(false);
        sprite->stopAccelerateTipAction();
    }
    if (milkStream) {
        milkStream->setVisible(true);
        // Two pictures of 0.2 s, five times over, take 2 s, the same as the fallback delay and the
        // rise of the milk in the jar.
        milkStream->runAction(
            Sequence::create({MakingKit::animateFiles({"tool_gj_milk_2.png", "tool_gj_milk_1.png"}, 0.2f, 5),
                              CallFunc::create([this] { stopPourOutMilk(); })}));
    } else {
        runAction(Sequence::create({DelayTime::create(2), CallFunc::create([this] { stopPourOutMilk(); })}));
    }
    if ((milkInJarSprite = place(propLayer_.get(), "jbj_nn_1.png", at(0.5f, 0.25f), 3)))
        milkInJarSprite->runAction(MoveTo::create(2, at(0.5f, 0.35f)));
}

void SM_SqueezeJuiceScene::stopPourOutMilk() {
    if (milkStream) milkStream->removeFromParentAndCleanup(true);
    // The parent's removal may free the node, so the pointer is cleared for later tests and for
    // the getters.
    milkStream = nullptr;
    if (milkCarton) milkCarton->removeFromParentAndCleanup(true);
    milkCarton = nullptr;
    auto lidOn = [this] {
        showHint("press_the_button_on_machine");
        // Must follow showHint, which would stop this move.
        if (messageSprite) messageSprite->runAction(MoveTo::create(0.3f, at(0.5f, 0.8f)));
        if (pushItem) pushItem->setEnabled(true);
    };
    if (!lidSprite) {
        lidOn();
        return;
    }
    lidSprite->setVisible(true);
    lidSprite->runAction(Sequence::create({MoveTo::create(1, at(0.5f, 0.62f)), CallFunc::create(lidOn)}));
}

// --- the blend

void SM_SqueezeJuiceScene::buttonPressed(MenuItem*) {
    if (blending_) return;
    blending_ = true;
    hideHint();
    machineSoundId = AudioEngine::instance().playEffect("icemaker.mp3", true);
    if (pushItem) {
        pushItem->setEnabled(false);
        // The knob takes 0.2 + 2.8 = 3 s, so it is still turning back for a second after the 2 s
        // blend.
        pushItem->runAction(Sequence::create({RotateTo::create(0.2f, 90), RotateTo::create(2.8f, 0)}));
    }
    // Two pictures of 0.25 s, four times over, give the 2 s that the fallback delay waits.
    FiniteTimeAction* blend =
        MakingKit::animateFiles({BlenderPictures::jar(flavour_, 2), BlenderPictures::jar(flavour_, 3)}, 0.25f, 4);
    CallFunc* then = CallFunc::create([this] { nextAnimation(); });
    if (materialWithIceSprite) materialWithIceSprite->runAction(Sequence::create({blend, then}));
    else runAction(Sequence::create({DelayTime::create(2), then}));
    // Far slower than the blend: after 2 of its 10 s the milk is still at about four fifths, and
    // the finished smoothie is then added over it at the same depth.
    if (milkInJarSprite) milkInJarSprite->runAction(FadeOut::create(10));
}

void SM_SqueezeJuiceScene::nextAnimation() {
    if ((blendedSprite = place(propLayer_.get(), BlenderPictures::jar(flavour_, 4), at(0.5f, 0.37f), 3)))
        blendedSprite->runAction(
            MakingKit::loopFiles({BlenderPictures::jar(flavour_, 4), BlenderPictures::jar(flavour_, 5)}, 0.5f));
    if (materialWithIceSprite) materialWithIceSprite->runAction(FadeOut::create(0.3f));
    if (!nextItem) return;
    // Seen fading in, taken only once it is all there.
    nextItem->setEnabled(false);
    nextItem->setOpacity(0);
    nextItem->setVisible(true);
    nextItem->runAction(
        Sequence::create({FadeIn::create(2.5f), CallFunc::create([this] { nextItem->setEnabled(true); })}));
}

void SM_SqueezeJuiceScene::onNextButtonClick(MenuItem*) {
    if (leaving_) return;
    SceneKit::playSubButton();
    if (machineSoundId) AudioEngine::instance().stopEffect(machineSoundId);
    if (pourSoundId) AudioEngine::instance().stopEffect(pourSoundId);
    // Cleared so that onExit does not stop the machine sound a second time.
    machineSoundId = pourSoundId = 0;
    Scene* next = SceneRegistry::build(Chains::next("SM_SqueezeJuiceScene"));
    if (!next) return;
    // Set only once the next scene exists, so a failed build leaves the button usable, while
    // further taps during the 0.5 s slide are ignored.
    leaving_ = true;
    SceneKit::slideInFromRight(next, 0.5f);
}
