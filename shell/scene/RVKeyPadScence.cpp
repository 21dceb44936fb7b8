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
    PXJni::showExitConfirmDlg();
}
