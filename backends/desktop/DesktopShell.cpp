#include "backends/desktop/DesktopShell.h"

#include "backends/desktop/AlbumFolder.h"
#include "backends/desktop/BannerStrip.h"
#include "engine/platform/PlatformServices.h"
#include "shell/bridge/PXJni.h"
#include "shell/bridge/ShellBridge.h"

#include <SDL.h>

#include <cstring>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace desktop {
namespace {

void trace(const std::string& line) { std::cout << "bridge " << line << std::endl; }

bool askToQuit() {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Stay"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Quit"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = eng::platform::window();
    box.title = "Little Sips";
    box.message = "Do you want to stop playing?";
    box.numbuttons = 2;
    box.buttons = buttons;
    int chosen = 0;
    return SDL_ShowMessageBox(&box, &chosen) == 0 && chosen == 1;
}

// The mail program gets the file as one argument; nothing goes through a shell.
void openMailWith(const std::string& path) {
    const char* argv[] = {"xdg-email", "--attach", path.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-email", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        std::cerr << "xdg-email could not be started" << std::endl;
        return;
    }
    // Reap it in the background so no zombie is left behind.
    SDL_DetachThread(SDL_CreateThread(
        [](void* p) -> int {
            int status = 0;
            waitpid(static_cast<pid_t>(reinterpret_cast<intptr_t>(p)), &status, 0);
            return 0;
        },
        "mail", reinterpret_cast<void*>(static_cast<intptr_t>(pid))));
}

class DesktopShell : public bridge::ShellBridge {
public:
    explicit DesktopShell(const eng::LaunchOptions& o) : banner_(!o.noAdFrame) {}

    void callVoid(const char* method, const char*) override {
        trace(method);
        if (!std::strcmp(method, "loadAD")) banner_.create();
        else if (!std::strcmp(method, "moveAdTop")) banner_.moveToTop(true);
        else if (!std::strcmp(method, "moveAdDown")) banner_.moveToTop(false);
        else if (!std::strcmp(method, "showLoadingIndicator")) banner_.showSpinner(true);
        else if (!std::strcmp(method, "hideLoadingIndicator")) banner_.showSpinner(false);
        else if (!std::strcmp(method, "showExitConfirmDlg")) {
            // Headless, the dialog is answered "stay".
            if (!eng::platform::isHeadless() && askToQuit()) eng::platform::requestQuit();
        }
        // loadChartBoost: interstitials are only logged on the desktop.
    }

    void callBool(const char* method, const char*, bool value) override {
        trace(std::string(method) + (value ? " 1" : " 0"));
        if (!std::strcmp(method, "showAD")) banner_.setVisible(value);
    }

    void callString(const char* method, const char*, const std::string& value) override {
        trace(std::string(method) + " " + value);
        if (!std::strcmp(method, "saveScreenToTempFolder")) {
            eng::platform::screenshot(value, {});
        } else if (!std::strcmp(method, "saveToAlbumWithFile")) {
            PXSharers::postPictureDidSave(copyIntoAlbum(value) ? 1 : 0);
        } else if (!std::strcmp(method, "shareByEmailWithFile")) {
            if (!eng::platform::isHeadless()) openMailWith(value);
        }
    }

private:
    BannerStrip banner_;
};

} // namespace

void installDesktopShell(const eng::LaunchOptions& options) {
    bridge::installShell(std::make_unique<DesktopShell>(options));
}

} // namespace desktop
