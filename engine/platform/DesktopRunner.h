#pragma once

#include "engine/platform/LaunchOptions.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Application;
struct DriverHost;
class Scene;

struct RunHooks {
    // Fields of the game's shared state, for the driver's `state`.
    std::function<std::vector<std::pair<std::string, std::string>>()> state;
    // Called once the folders, the GL view and the renderer exist, just
    // before the application is launched (the desktop shell installs itself).
    std::function<void()> beforeLaunch;
    // Headless: plays in place of a script file, given the driver's host
    // (a benchmark plays several scripts and times every frame by scene).
    // Returns the exit code.
    std::function<int(DriverHost&)> driver;
    // For the monkey: the scenes it may jump to when stuck, and how to
    // build one as if the player had reached it.
    std::function<std::vector<std::string>()> sceneNames;
    std::function<Scene*(const std::string&)> buildScene;
};

// Runs the application on the desktop: in a window, or headless with a
// script. Returns the process exit code.
int runDesktop(Application& app, const LaunchOptions& options, const RunHooks& hooks);

} // namespace eng
