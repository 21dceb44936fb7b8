// The desktop build of the game: a window, or headless with a script.

#include "backends/desktop/DesktopShell.h"
#include "engine/base/Printable.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/LaunchOptions.h"
#include "shell/AppDelegate.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/state/SharedStateFields.h"

#include <iostream>

// Checks the command line, applies the requested states, then passes the app and a set of hooks to
// eng::runDesktop, whose result becomes the exit status. Bad options, an unknown scene and a
// refused state each end the run with 2 before the app exists, while help ends it with 0. Through
// the hooks the runner can list states and scenes, build a scene by name and install the desktop
// shell.
int main(int argc, char** argv) {
    std::string error;
    auto options = eng::parseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << error << "\n" << eng::launchUsage();
        return 2;
    }
    if (options->help) {
        std::cout << eng::launchUsage();
        return 0;
    }
    if (!options->scene.empty() && !SceneRegistry::has(options->scene)) {
        std::cerr << "no scene " << eng::printable(options->scene) << "; scenes:";
        for (const auto& name : SceneRegistry::names()) std::cerr << " " << name;
        std::cerr << std::endl;
        return 2;
    }

    // Before the first scene is built, so that a launch builder sees them.
    for (const auto& [field, value] : options->states) {
        std::string why;
        if (!SharedStateFields::set(field, value, why)) {
            std::cerr << "bad --state " << eng::printable(field + "=" + value) << " (" << why << ")" << std::endl;
            return 2;
        }
    }

    AppDelegate app;
    app.initInstance();
    if (!options->scene.empty()) app.setFirstSceneName(options->scene.c_str());

    eng::RunHooks hooks;
    hooks.state = SharedStateFields::list;
    // Capturing by reference works because options lives in main until runDesktop has returned.
    hooks.beforeLaunch = [&] { desktop::installDesktopShell(*options); };
    hooks.sceneNames = SceneRegistry::names;
    hooks.buildScene = [](const std::string& name) { return SceneRegistry::buildForLaunch(name); };
    return eng::runDesktop(app, *options, hooks);
}
