#include "shell/scene/RVKeyPadScence.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "shell/bridge/PXJni.h"

bool RVKeyPadScence::init() {
    if (!Layer::init()) return false;
    eng::log("~~~~~~~~~~~~~~~1");
    setKeypadEnabled(true);
    eng::Director::instance().purgeUnusedTextures();
    return true;
}

void RVKeyPadScence::keyBackClicked() {
    eng::log("~~~~~~~~~~~~~~~2");
    // During a transition both scenes are on stage and both hear the key:
    // one press asks for one dialog.
    static unsigned long long askedOnFrame = ~0ull;
    const unsigned long long frame = eng::Director::instance().frameCount();
    if (frame == askedOnFrame) return;
    askedOnFrame = frame;
    PXJni::showExitConfirmDlg();
}
