#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/driver/ScriptRunner.h"

#include <memory>
#include <ostream>
#include <string>

namespace eng {

class Application;
class Node;
class Renderer;
class Scene;

// What the desktop and the browser runners share around the application.

// The scene a player is looking at: the incoming one during a transition.
Scene* visibleScene();
// The class of the visible scene's main layer (the driver's `scene`).
std::string mainLayerName();
// --resources, --writable and --lang applied to the engine.
void setUpFolders(const LaunchOptions& o);
// A folder that will not do stops the launch before anything is written:
// false, with the reason on standard error.
bool checkFolders(const LaunchOptions& o);

// The renderer on the current GL context, the director drawing through it
// with the overlay on top, and the screenshotter. The destructor ends the
// director and frees what the game loaded, so the context can go after it.
class RunnerStage {
public:
    // Null, with the reason on err, when the renderer cannot start.
    static std::unique_ptr<RunnerStage> open(Size drawablePixels, std::ostream& err);
    ~RunnerStage();
    RunnerStage(const RunnerStage&) = delete;
    RunnerStage& operator=(const RunnerStage&) = delete;

    // beforeLaunch, the application's launch, and the first scene on stage
    // before any input arrives (no time passes).
    void launch(Application& app, const RunHooks& hooks);
    // The drawable got a new size: the game keeps its design width and the
    // height follows the new aspect.
    void resize(Size drawablePixels);
    Renderer& renderer() { return *renderer_; }
    // The driver's hold on the program: fixed 1/60 s frames, the frame just
    // drawn as PNG, the shared state and the visible scene, the app sent to
    // the background and back.
    DriverHost driverHost(const RunHooks& hooks);

private:
    RunnerStage() = default;
    std::unique_ptr<Renderer> renderer_;
    RefPtr<Node> overlay_;
    Application* app_ = nullptr;
};

} // namespace eng
