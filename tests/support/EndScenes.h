#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "shell/GameSharedService.h"

namespace test_support {

// Ends whatever scene a test opened: touches, scenes, queued work and
// sounds go, and the shared drink starts afresh for the next one.
inline void endScenes() {
    eng::TouchDispatcher::instance().cancelAll();
    eng::Director::instance().end();
    eng::TouchDispatcher::instance().removeAllDelegates();
    eng::MainLoopQueue::instance().runPending();
    eng::AutoreleasePool::instance().drain();
    eng::AudioEngine::instance().stopAllEffects();
    GameSharedService::getGameInstance()->resetForNewDrink();
}

} // namespace test_support
