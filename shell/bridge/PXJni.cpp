#include "shell/bridge/PXJni.h"

#include "engine/base/Log.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/storage/SettingsStore.h"
#include "shell/bridge/ShellBridge.h"

namespace {
void callVoid(const char* method) {
    if (auto* s = bridge::currentShell()) s->callVoid(method, "()V");
}
void callString(const char* method, const std::string& value) {
    if (auto* s = bridge::currentShell()) s->callString(method, "(Ljava/lang/String;)V", value);
}
} // namespace

namespace PXJni {
void showExitConfirmDlg() { callVoid("showExitConfirmDlg"); }
} // namespace PXJni

namespace PXAD {
void loadAD() { callVoid("loadAD"); }
void showAD(bool show) {
    if (auto* s = bridge::currentShell()) s->callBool("showAD", "(Z)V", show);
}
void setADPostionDown() { callVoid("moveAdDown"); }
void setADPostionUp() { callVoid("moveAdTop"); }
} // namespace PXAD

namespace PXSharers {
namespace {
std::function<void(int)>& saveListener() {
    static std::function<void(int)> listener;
    return listener;
}
} // namespace

void screenToTempFolder(const std::string& path) { callString("saveScreenToTempFolder", path); }
void saveToAlbumWithFile(const std::string& path) { callString("saveToAlbumWithFile", path); }
void shareByEmailWithFile(const std::string& path) { callString("shareByEmailWithFile", path); }

void pictureDidSave(int ok) {
    eng::log(">>>>>>pictureDidSave");
    if (ok) {
        auto& settings = eng::SettingsStore::instance();
        settings.setIntegerForKey("CAKE_PICTURE", settings.getIntegerForKey("CAKE_PICTURE", 0) + 1);
        settings.flush();
    }
    // A copy: the listener may replace itself.
    if (auto listener = saveListener()) listener(ok);
}

void setPictureDidSaveListener(std::function<void(int ok)> listener) { saveListener() = std::move(listener); }

void postPictureDidSave(int ok) {
    eng::MainLoopQueue::instance().post([ok] { pictureDidSave(ok); });
}
} // namespace PXSharers

namespace PXLoadingIndicator {
void showLoadingIndicator() { callVoid("showLoadingIndicator"); }
void hideLoadingIndicator() { callVoid("hideLoadingIndicator"); }
} // namespace PXLoadingIndicator

namespace PXSpread {
void loadChartBoost() { callVoid("loadChartBoost"); }
void saveStartGameFlurryEvent() {}
void saveDrawEvent() {}
} // namespace PXSpread
