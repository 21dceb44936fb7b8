/*
 * Passes the game's requests for adverts, pictures, dialogs and busy indicators on to the shell
 * that ShellBridge holds; with none installed those requests do nothing. One path leads back:
 * postPictureDidSave queues a save's outcome, and the main loop later runs pictureDidSave, which
 * updates the picture counter and then calls the one stored listener.
 */
#include "shell/bridge/PXJni.h"

#include "engine/base/Log.h"
#include "engine/base/MainLoopQueue.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/state/PictureCounter.h"

// Each wrapper is one typed call to the installed shell, if there is one.
using bridge::currentShell;

namespace PXJni {
void showExitConfirmDlg() {
    if (auto* s = currentShell()) s->showExitDialog();
}
} // namespace PXJni

namespace PXAD {
void loadAD() {
    if (auto* s = currentShell()) s->loadBanner();
}
void showAD(bool show) {
    if (auto* s = currentShell()) s->showBanner(show);
}
void setADPostionDown() {
    if (auto* s = currentShell()) s->moveBannerDown();
}
void setADPostionUp() {
    if (auto* s = currentShell()) s->moveBannerUp();
}
} // namespace PXAD

namespace PXSharers {
namespace {
// A static inside the function is built at its first use, so the slot is ready whoever asks first.
std::function<void(int)>& saveListener() {
    static std::function<void(int)> listener;
    return listener;
}
} // namespace

void screenToTempFolder(const std::string& path) {
    if (auto* s = currentShell()) s->saveScreenshot(path);
}
void saveToAlbumWithFile(const std::string& path) {
    if (auto* s = currentShell()) s->saveToAlbum(path);
}
void shareByEmailWithFile(const std::string& path) {
    if (auto* s = currentShell()) s->mailPicture(path);
}

void pictureDidSave(int ok) {
    eng::log(">>>>>>pictureDidSave");
    // Any non-zero value counts as success. On zero the counter stays put, yet the listener is
    // still told.
    if (ok) {
        PictureCounter::advance();
    }
    // A copy: the listener may replace itself.
    if (auto listener = saveListener()) listener(ok);
}

// The slot has no lock, so set it on the main loop, where pictureDidSave reads it.
void setPictureDidSaveListener(std::function<void(int ok)> listener) { saveListener() = std::move(listener); }

void postPictureDidSave(int ok) {
    eng::MainLoopQueue::instance().post([ok] { pictureDidSave(ok); });
}
} // namespace PXSharers

namespace PXLoadingIndicator {
void showLoadingIndicator() {
    if (auto* s = currentShell()) s->showBusyIndicator();
}
void hideLoadingIndicator() {
    if (auto* s = currentShell()) s->hideBusyIndicator();
}
} // namespace PXLoadingIndicator

namespace PXSpread {
void loadChartBoost() {
    if (auto* s = currentShell()) s->loadInterstitial();
}
void saveStartGameFlurryEvent() {}
void saveDrawEvent() {}
} // namespace PXSpread
