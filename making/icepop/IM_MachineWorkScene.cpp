/*
 * Draws the freezer into the bottom layer and hangs the whole timed run on a single action
 * sequence set up in init. Its steps start the frost and the countdown together, then silence the
 * ticking, play the end sound and add the next button. The tick sound loops, so its id is kept
 * until stopTickSound ends it, either from the sequence or through stopSounds when the scene is
 * left early.
 */
#include "making/icepop/IM_MachineWorkScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

REGISTER_SCENE(IM_MachineWorkScene, [](const HandOver& h) { return IM_MachineWorkScene::scene(h.mould); });

Scene* IM_MachineWorkScene::scene(Node* mouldSprite) {
    Scene* scene = assemble(create(), "ice_maker_ui_bgt_2.png", mouldSprite, Vec2(0.5f, 0.34f));
    // A failed assemble leaves the mould where it was, so it is shrunk only when there is a scene
    // to hold it.
    if (scene && mouldSprite) mouldSprite->setScale(kMouldScale);
    return scene;
}

IM_MachineWorkScene* IM_MachineWorkScene::create() {
    return createWithInit(new IM_MachineWorkScene(), [](IM_MachineWorkScene* s) { return s->init(); });
}

bool IM_MachineWorkScene::init() {
    if (!IcePopMachineScene::init()) return false;
    Layer* bottom = getBottomLayer();
    if (Sprite* counter = Sprite::create("ice_maker_ui_zzt.png")) {
        counter->setAnchorPoint(Vec2(0, 0));
        counter->setPosition(0, 0);
        bottom->addChild(counter, 1);
    }
    if (Sprite* freezer = Sprite::create("ice_maker_zbj_dbx_dbx.png")) {
        freezer->setPosition(at(0.5f, 0.45f));
        // Shares z 2 with the mould, which assemble adds later; the display at 3, the digits at 4
        // and the frost at 5 lie above.
        bottom->addChild(freezer, 2);
    }
    if ((frostSprite = Sprite::create("ice_maker_zbj_dbx_bst1.png"))) {
        frostSprite->setPosition(at(0.533f, 0.433f));
        frostSprite->setOpacity(0);
        bottom->addChild(frostSprite, 5);
    }
    // The display runs the whole timed sequence; it starts when the scene
    // starts running, and no touch can change it.
    display_ = Sprite::create("ice_maker_zbj_dbx_xsb_0.png");
    // If the display picture is missing the bottom layer runs the sequence instead, so the next
    // button still comes.
    Node* clock = display_ ? static_cast<Node*>(display_) : bottom;
    if (display_) {
        display_->setPosition(at(0.5f, 0.742f));
        bottom->addChild(display_, 3);
    }
    // Frost and countdown start at 1 s, the last three steps follow at 6 s. The ticking stops
    // first so that it does not run on under the end sound.
    clock->runAction(Sequence::create({
        DelayTime::create(kPauseSeconds),
        Spawn::create({CallFunc::create([this] { Ice(); }), CallFunc::create([this] { Time(); })}),
        DelayTime::create(kCountdownSeconds),
        CallFunc::create([this] { stopTickSound(); }),
        CallFunc::create([this] { end(); }),
        CallFunc::create([this] { next(); }),
    }));
    return true;
}

void IM_MachineWorkScene::Ice() {
    // Five seconds, as long as the sequence waits, so the frost is complete when the next button
    // appears.
    if (frostSprite) frostSprite->runAction(FadeIn::create(5.0f));
}

void IM_MachineWorkScene::Time() {
    // One countdown and one tick loop, however often it is called.
    if (counting_) return;
    counting_ = true;
    AudioEngine& audio = AudioEngine::instance();
    audio.playEffect("oven_start.mp3");
    // A loop does not end by itself. A second start would overwrite this id and leave the first
    // loop without a way to stop it, which the counting_ guard prevents.
    tickSoundId = audio.playEffect("time_count.mp3", true);
    // The sounds are already running here, so a missing picture costs only the digits.
    if (!(countdown_ = Sprite::create("ice_maker_zbj_dbx_xsb_1.png"))) return;
    countdown_->setPosition(at(0.5f, 0.742f));
    getBottomLayer()->addChild(countdown_, 4);
    Animation* digits = Animation::create();
    for (int n = kCountdownFrom; n >= 1; --n)
        digits->addSpriteFrameWithFileName(ChoiceKit::numbered("ice_maker_zbj_dbx_xsb_%d.png", n));
    // One second a digit: 6 shows at 1 s of scene time, 5 at 2 s and 1 at 6 s, just as the next
    // button comes. That is why kCountdownSeconds is one less than kCountdownFrom.
    digits->setDelayPerUnit(1.0f);
    // The animation takes over on the next frame; until then the display
    // shows its first digit, not the last.
    if (!digits->getFrames().empty()) countdown_->setDisplayFrame(digits->getFrames().front());
    countdown_->runAction(Animate::create(digits));
}

void IM_MachineWorkScene::end() { AudioEngine::instance().playEffect("oven_end.mp3"); }

void IM_MachineWorkScene::next() {
    addNextButton([this] { nextScene(nullptr); });
}

void IM_MachineWorkScene::nextScene(MenuItem*) { goOn("IM_MachineWorkScene"); }

// Clearing the id makes a second call harmless, as when the scene exits after the sequence has
// already stopped the sound.
void IM_MachineWorkScene::stopTickSound() {
    if (!tickSoundId) return;
    AudioEngine::instance().stopEffect(tickSoundId);
    tickSoundId = 0;
}
