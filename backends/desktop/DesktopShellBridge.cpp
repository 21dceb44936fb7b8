#include "backends/desktop/DesktopShellBridge.h"

#include "backends/desktop/AlbumCopy.h"
#include "backends/desktop/ExitDialog.h"
#include "engine/platform/PlatformServices.h"
#include "shell/bridge/PXJni.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace desktop {
namespace {

// The Java shell's bridge class: every method it has, with its signature.
struct Method {
    const char* name;
    const char* signature;
};
constexpr Method kShellMethods[] = {
    {"loadAD", "()V"},
    {"showAD", "(Z)V"},
    {"moveAdDown", "()V"},
    {"moveAdTop", "()V"},
    {"showExitConfirmDlg", "()V"},
    {"saveScreenToTempFolder", "(Ljava/lang/String;)V"},
    {"saveToAlbumWithFile", "(Ljava/lang/String;)V"},
    {"shareByEmailWithFile", "(Ljava/lang/String;)V"},
    {"showLoadingIndicator", "()V"},
    {"hideLoadingIndicator", "()V"},
    {"loadChartBoost", "()V"},
};

bool shellHas(const char* method, const char* signature) {
    if (!method || !signature) return false;
    for (const Method& m : kShellMethods) {
        if (std::strcmp(m.name, method) == 0 && std::strcmp(m.signature, signature) == 0) return true;
    }
    std::fprintf(stderr, "bridge: the shell has no method %s %s\n", method, signature);
    return false;
}

bool is(const char* method, const char* name) { return std::strcmp(method, name) == 0; }

} // namespace

DesktopShellBridge::DesktopShellBridge(Config config)
    : config_(std::move(config)), banner_(config_.drawAdFrame), mail_(config_.mailProgram) {}

void DesktopShellBridge::announce(const std::string& line) {
    if (config_.print) {
        config_.print(line);
    } else {
        std::cout << line << std::endl;
    }
}

void DesktopShellBridge::callVoid(const char* method, const char* signature) {
    announce(std::string("bridge ") + (method ? method : ""));
    if (!shellHas(method, signature)) return;
    if (is(method, "loadAD")) banner_.load();
    else if (is(method, "moveAdDown")) banner_.moveToBottom();
    else if (is(method, "moveAdTop")) banner_.moveToTop();
    else if (is(method, "showExitConfirmDlg")) askExit();
    else if (is(method, "showLoadingIndicator")) spinner_.show();
    else if (is(method, "hideLoadingIndicator")) spinner_.hide();
    // loadChartBoost: there are no interstitials here; the line is all.
}

void DesktopShellBridge::callBool(const char* method, const char* signature, bool value) {
    announce(std::string("bridge ") + (method ? method : "") + (value ? " 1" : " 0"));
    if (!shellHas(method, signature)) return;
    if (is(method, "showAD")) banner_.show(value);
}

void DesktopShellBridge::callString(const char* method, const char* signature, const std::string& value) {
    announce(std::string("bridge ") + (method ? method : "") + " " + value);
    if (!shellHas(method, signature)) return;
    if (is(method, "saveScreenToTempFolder")) {
        eng::platform::screenshot(value, [value](bool ok) {
            if (!ok) std::fprintf(stderr, "bridge: screenshot to %s failed\n", value.c_str());
        });
    } else if (is(method, "saveToAlbumWithFile")) {
        saveToAlbum(value);
    } else if (is(method, "shareByEmailWithFile")) {
        if (!config_.headless) mail_.launch(value);
    }
}

void DesktopShellBridge::saveToAlbum(const std::string& path) {
    const std::string folder = albumFolder(std::getenv("XDG_PICTURES_DIR"), std::getenv("HOME"));
    const auto copied = copyIntoAlbum(path, folder);
    if (!copied) std::fprintf(stderr, "bridge: could not copy %s into the album %s\n", path.c_str(), folder.c_str());
    // Reported like the Java shell does: later, on the main loop.
    PXSharers::postPictureDidSave(copied ? 1 : 0);
}

void DesktopShellBridge::askExit() {
    if (config_.headless) return; // answered "stay"
    if (askToQuit(eng::platform::window())) eng::platform::requestQuit();
}

} // namespace desktop
