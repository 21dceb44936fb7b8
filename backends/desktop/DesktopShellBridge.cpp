/*
 * Carries out the game's shell requests on the desktop, writing a line for each before doing the
 * work. Banner and spinner calls go to the members that draw them, pictures go to the album copy
 * or the mail launcher, and quitting and screenshots go through the platform services. Headless
 * mode skips just the dialog and the mail program, while the album copy still happens.
 */
#include "backends/desktop/DesktopShellBridge.h"

#include "backends/desktop/AlbumCopy.h"
#include "backends/desktop/ExitDialog.h"
#include "engine/platform/PlatformServices.h"
#include "shell/bridge/PXJni.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace desktop {

// config_ is declared before banner_ and mail_, so it is already filled when they read it. The
// parameter has been moved from by then and must not be used.
DesktopShellBridge::DesktopShellBridge(Config config)
    : config_(std::move(config)), banner_(config_.drawAdFrame), mail_(config_.mailProgram) {}

// Each call is announced under the service's name in the Java shell, the
// name driver scripts look for.
void DesktopShellBridge::announce(const std::string& call) {
    const std::string line = "bridge " + call;
    if (config_.print) {
        config_.print(line);
    } else {
        // endl flushes, so a script reading through a pipe sees the line at once.
        std::cout << line << std::endl;
    }
}

void DesktopShellBridge::loadBanner() {
    announce("loadAD");
    banner_.load();
}

void DesktopShellBridge::showBanner(bool shown) {
    announce(shown ? "showAD 1" : "showAD 0");
    banner_.show(shown);
}

void DesktopShellBridge::moveBannerDown() {
    announce("moveAdDown");
    banner_.moveToBottom();
}

void DesktopShellBridge::moveBannerUp() {
    announce("moveAdTop");
    banner_.moveToTop();
}

// There are no interstitials here; the line is all.
void DesktopShellBridge::loadInterstitial() { announce("loadChartBoost"); }

void DesktopShellBridge::showExitDialog() {
    announce("showExitConfirmDlg");
    if (config_.headless) return; // answered "stay"
    // The dialog is modal, so this call waits for the answer.
    if (askToQuit(eng::platform::window())) eng::platform::requestQuit();
}

void DesktopShellBridge::saveScreenshot(const std::string& path) {
    announce("saveScreenToTempFolder " + path);
    // path is captured by value so that the callback stays valid if it runs after this method has
    // returned.
    eng::platform::screenshot(path, [path](bool ok) {
        if (!ok) std::fprintf(stderr, "bridge: screenshot to %s failed\n", path.c_str());
    });
}

void DesktopShellBridge::saveToAlbum(const std::string& path) {
    announce("saveToAlbumWithFile " + path);
    // Either variable may be unset. An empty folder then makes copyIntoAlbum fail, and the game is
    // told 0.
    const std::string folder = albumFolder(std::getenv("XDG_PICTURES_DIR"), std::getenv("HOME"));
    const auto copied = copyIntoAlbum(path, folder);
    if (!copied) std::fprintf(stderr, "bridge: could not copy %s into the album %s\n", path.c_str(), folder.c_str());
    // Reported like the Java shell does: later, on the main loop.
    PXSharers::postPictureDidSave(copied ? 1 : 0);
}

void DesktopShellBridge::mailPicture(const std::string& path) {
    announce("shareByEmailWithFile " + path);
    if (!config_.headless) mail_.launch(path);
}

void DesktopShellBridge::showBusyIndicator() {
    announce("showLoadingIndicator");
    spinner_.show();
}

void DesktopShellBridge::hideBusyIndicator() {
    announce("hideLoadingIndicator");
    spinner_.hide();
}

} // namespace desktop
