#include "shell/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTargetSpares.h"
#include "engine/storage/FileUtils.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"

bool AppDelegate::applicationDidFinishLaunching() {
    PXAD::loadAD();
    PXSpread::saveStartGameFlurryEvent();
    eng::FileUtils::instance().setPopupNotify(false);

    // The design space is always as wide as the design box; its height
    // follows the screen's aspect, so nothing is cropped.
    auto& director = eng::Director::instance();
    eng::Size frame = director.getFrameSize();
    const float width = kDesignSize.width;
    director.setDesignResolutionSize(width, width * frame.height / frame.width, eng::ResolutionPolicy::NoBorder);
    director.setDisplayStats(false);
    director.setAnimationInterval(0.016666666666666666);
    // The decoration layers, jam pictures and hand-over pictures all span the
    // design box; two ready targets cover a scene's build or a press.
    eng::RenderTargetSpares::keep(kDesignSize.width, kDesignSize.height, 2);

    auto& audio = eng::AudioEngine::instance();
    audio.preloadBackgroundMusic("game.mp3");
    for (const char* effect : {"time_count.mp3", "oven_end.mp3", "sub_button.wav", "main_button.wav", "bite.mp3",
                               "cut.mp3", "roll_flour.mp3", "drag_down.mp3"})
        audio.preloadEffect(effect);
    audio.playBackgroundMusic("game.mp3", true);
    for (const char* effect :
         {"pour_water.mp3", "water_drop.mp3", "drink.mp3", "drink_empty.mp3", "icemaker.mp3", "pouring.mp3"})
        audio.preloadEffect(effect);
    audio.setBackgroundMusicVolume(0.2f);

    eng::Scene* first = firstScene_ ? SceneRegistry::buildForLaunch(firstScene_) : nullptr;
    if (!first) first = SceneRegistry::build(Chains::kStartScene);
    if (first) director.runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::instance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::instance().startAnimation(); }
