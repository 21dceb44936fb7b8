// The display scene's fingers: drinking while one is down, bites in eat mode.

#include "presentation/display/UnionDisplayScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "presentation/display/DisplayBites.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/layout/RVUtilities.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

namespace {
constexpr float kSurfaceEndScale = 0.48f;
const Vec2 kSurfaceEnd = at(0.5f, 0.193f);
} // namespace

void UnionDisplayScene::touchesBegan(const TouchSet& touches) {
    bool newFinger = false;
    for (Touch* t : touches)
        if (t && fingers_.insert(t->getID()).second) newFinger = true;
    if (!newFinger) return;
    if (isEating && !isDrinking) {
        const Vec2 where = RVUtilities::getLocationByTouchesInNode(touches, drinkNode.get());
        DisplayBites::bite({biteRenderTexture}, where, drinkNode.get(), where, 4);
    }
    if (isDrinkFinished) {
        resumeEmptySound();
        return;
    }
    if (isDrinking) startSipping();
}

void UnionDisplayScene::touchesEnded(const TouchSet& touches) {
    for (Touch* t : touches)
        if (t) fingers_.erase(t->getID());
    // The last finger to lift stops the drinking, whatever mode is chosen
    // by then: a mode switched with another finger must not leave it running.
    if (!fingers_.empty()) return;
    if (isDrinkFinished) pauseEmptySound();
    else stopSipping();
}

void UnionDisplayScene::onExit() {
    // Covered by the studio or replaced: the fingers' ends will not come.
    stopSipping();
    pauseEmptySound();
    fingers_.clear();
    DisplaySceneBase::onExit();
}

void UnionDisplayScene::update(float dt) {
    if (sipping_ && surfaceSink_.isStarted() && surfaceSink_.advance(dt)) setPlayEmptyMusic();
}

void UnionDisplayScene::startSipping() {
    if (sipping_ || (!beverageContainer && !coffeeSurface)) return;
    sipping_ = true;
    if (beverageContainer) {
        // Paused where the last finger left it; otherwise (the first sip, or
        // a glass whose step a move off stage cleaned up) start it.
        if (beverageContainer->getDrinkingActionStatus()) beverageContainer->resumeDrinkingAction();
        else beverageContainer->startDrinkingAction();
    }
    if (coffeeSurface && isFirstSip) {
        isFirstSip = false;
        surfaceSink_.start(coffeeSurface, kSurfaceEndScale, kSurfaceEnd, kHotCoffeeSeconds);
    }
    // One loop for the whole drink: resumed, never started twice.
    auto& audio = AudioEngine::instance();
    if (drinkSoundId) audio.resumeEffect(drinkSoundId);
    else drinkSoundId = audio.playEffect("drink.mp3", true);
}

void UnionDisplayScene::stopSipping() {
    if (!sipping_) return;
    sipping_ = false;
    if (beverageContainer) beverageContainer->pauseDrinkingAction();
    if (drinkSoundId) AudioEngine::instance().pauseEffect(drinkSoundId);
}

void UnionDisplayScene::resumeEmptySound() {
    if (emptySounding_ || !emptySoundId) return;
    emptySounding_ = true;
    AudioEngine::instance().resumeEffect(emptySoundId);
}

void UnionDisplayScene::pauseEmptySound() {
    if (!emptySounding_) return;
    emptySounding_ = false;
    AudioEngine::instance().pauseEffect(emptySoundId);
}

void UnionDisplayScene::endToDrinkBeverage() { finishDrink(); }

void UnionDisplayScene::setPlayEmptyMusic() { finishDrink(); }

void UnionDisplayScene::finishDrink() {
    if (isDrinkFinished) return;
    auto& audio = AudioEngine::instance();
    if (drinkSoundId) audio.stopEffect(drinkSoundId);
    sipping_ = false;
    emptySoundId = audio.playEffect("drink_empty.mp3", true);
    emptySounding_ = true;
    isDrinkFinished = true;
    if (fingers_.empty()) pauseEmptySound();
}
