/*
 * Each shell call is announced, then passed on to the banner or spinner kept here, to the page, or
 * to the engine's screenshot service. Headless runs skip the page, and an interstitial is
 * announced and nothing more. Saving to the album also reports its outcome to the game through
 * PXSharers.
 */
#include "backends/web/WebShellBridge.h"

#include "engine/platform/PlatformServices.h"
#include "shell/bridge/PXJni.h"

#include <cstdio>
#include <iostream>

namespace web {

// banner_ must read the member config_, since the parameter has been moved from by then; this
// relies on config_ being declared before banner_.
WebShellBridge::WebShellBridge(Config config, WebPage& page)
    : config_(std::move(config)), page_(page), banner_(config_.drawAdFrame) {}

void WebShellBridge::announce(const std::string& call) {
    const std::string line = "bridge " + call;
    if (config_.print) {
        config_.print(line);
    } else {
        // endl flushes, so each line is out before the call's work starts.
        std::cout << line << std::endl;
    }
}

std::string WebShellBridge::downloadName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path that is empty or ends in a slash leaves no name and becomes
    // "little-sips-picture.png".
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return "little-sips-" + (name.empty() ? std::string("picture.png") : name);
}

void WebShellBridge::loadBanner() {
    announce("loadAD");
    banner_.load();
}

void WebShellBridge::showBanner(bool shown) {
    announce(shown ? "showAD 1" : "showAD 0");
    banner_.show(shown);
}

void WebShellBridge::moveBannerDown() {
    announce("moveAdDown");
    banner_.moveToBottom();
}

void WebShellBridge::moveBannerUp() {
    announce("moveAdTop");
    banner_.moveToTop();
}

void WebShellBridge::loadInterstitial() { announce("loadChartBoost"); }

void WebShellBridge::showExitDialog() {
    announce("showExitConfirmDlg");
    if (config_.headless) return; // answered "stay"
    page_.askToLeave();
}

void WebShellBridge::saveScreenshot(const std::string& path) {
    announce("saveScreenToTempFolder " + path);
    // The path is captured by copy, so the callback can still print it if it runs after this call
    // has returned.
    eng::platform::screenshot(path, [path](bool ok) {
        if (!ok) std::fprintf(stderr, "bridge: screenshot to %s failed\n", path.c_str());
    });
}

void WebShellBridge::saveToAlbum(const std::string& path) {
    announce("saveToAlbumWithFile " + path);
    bool saved = false;
    if (config_.headless) {
        // Opening the file stands in for the download: a missing picture still reports 0, a
        // readable one 1.
        std::FILE* f = std::fopen(path.c_str(), "rb");
        saved = f != nullptr;
        if (f) std::fclose(f);
    } else {
        saved = page_.offerDownload(path, downloadName(path));
    }
    if (!saved) std::fprintf(stderr, "bridge: could not offer %s for download\n", path.c_str());
    // Reported like the Java shell does: later, on the main loop.
    PXSharers::postPictureDidSave(saved ? 1 : 0);
}

void WebShellBridge::mailPicture(const std::string& path) {
    announce("shareByEmailWithFile " + path);
    // Unlike saveToAlbum, no result goes back to the game.
    if (!config_.headless) page_.offerMail(path, downloadName(path));
}

void WebShellBridge::showBusyIndicator() {
    announce("showLoadingIndicator");
    spinner_.show();
}

void WebShellBridge::hideBusyIndicator() {
    announce("hideLoadingIndicator");
    spinner_.hide();
}

} // namespace web
