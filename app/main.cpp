// The desktop build of the game: a window, or headless with a script.

#include "backends/desktop/DesktopShell.h"
#include "engine/base/Printable.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/LaunchOptions.h"
#include "shell/AppDelegate.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

#include <iostream>

namespace {

std::vector<std::pair<std::string, std::string>> sharedState() {
    GameSharedService* s = GameSharedService::getGameInstance();
    auto n = [](int v) { return std::to_string(v); };
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    auto node = [](const void* p) { return std::string(p ? "set" : "none"); };
    return {
        {"creamContainerIndex", n(s->creamContainerIndex)},
        {"creamFlavourIndex", n(s->creamFlavourIndex)},
        {"coffeeKind", n(s->coffeeKind)},
        {"coffeeTemperature", n(s->coffeeTemperature)},
        {"smoothieFlavour", n(s->smoothieFlavour)},
        {"smoothieCupIndex", n(s->smoothieCupIndex)},
        {"smoothieDrinkImage", node(s->smoothieDrinkImage)},
        {"colaGlassIndex", n(s->colaGlassIndex)},
        {"drinkImage", node(s->drinkImage)},
        {"juiceGlassIndex", n(s->juiceGlassIndex)},
        {"juiceDrinkImage", node(s->juiceDrinkImage)},
        {"iceMouldIndex", n(s->iceMouldIndex)},
        {"iceStickIndex", n(s->iceStickIndex)},
        {"isFirstShow", b(s->isFirstShow)},
        {"isMusicOn", b(s->isMusicOn)},
        {"drinkKind", n(s->drinkKind)},
    };
}

} // namespace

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

    AppDelegate app;
    app.initInstance();
    if (!options->scene.empty()) app.setFirstSceneName(options->scene.c_str());

    eng::RunHooks hooks;
    hooks.state = sharedState;
    hooks.beforeLaunch = [&] { desktop::installDesktopShell(*options); };
    hooks.sceneNames = SceneRegistry::names;
    hooks.buildScene = [](const std::string& name) { return SceneRegistry::buildForLaunch(name); };
    return eng::runDesktop(app, *options, hooks);
}
