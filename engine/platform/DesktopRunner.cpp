#include "engine/platform/DesktopRunner.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/FrameClock.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RunnerStage.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/WindowInput.h"
#include "engine/platform/driver/Monkey.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/GLContextLoss.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace eng {
namespace {

// Game time per tick. It is a constant and not the measured time, so a slow frame slows the game
// down and never hands it a larger step.
constexpr float kFrame = 1.0f / 60.0f;

// Decoded pictures, render targets' read-backs and screenshots are blocks
// of megabytes that come and go with the scenes. glibc raises its mmap
// threshold to the size of each such block freed; from then on blocks that
// big stay in the heap and the process never gives them back. A fixed
// threshold keeps them mapped, returned when freed.
void keepBigBlocksMapped() {
#if defined(__GLIBC__)
    // A 640x960 picture at 4 bytes a pixel is 2,457,600 bytes, well over the 131,072 set here, so
    // it gets its own mapping.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// The driver's `context lose`: the context goes before anyone is told (as
// a browser reports a loss), and a new one of the same size takes its place.
bool loseContext(std::unique_ptr<GLContext>& context, Size pixels) {
    context.reset();
    gl::contextLost();
    context = createHeadlessGLContext(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (!context || !context->makeCurrent()) return false;
    return gl::contextRestored();
}

int runHeadless(const std::vector<script::Command>& commands, const RunHooks& hooks, RunnerStage& stage,
                std::unique_ptr<GLContext>& context) {
    DriverHost host = stage.driverHost(hooks);
    host.stopCode = stopSignals::exitCode;
    host.loseContext = [&context, pixels = context->drawableSize()] { return loseContext(context, pixels); };
    if (hooks.driver) return hooks.driver(host);
    ScriptRunner runner(std::move(host), std::cout, std::cerr);
    return runner.run(commands);
}

int runMonkey(const LaunchOptions& o, const RunHooks& hooks, Application& app, std::unique_ptr<GLContext>& context) {
    MonkeyHost host;
    host.loseContext = [&context, pixels = context->drawableSize()] { return loseContext(context, pixels); };
    host.background = [&app] { app.applicationDidEnterBackground(); };
    host.foreground = [&app] { app.applicationWillEnterForeground(); };
    host.frame = [] { Director::instance().tick(kFrame); };
    host.sceneName = mainLayerName;
    host.searchRoot = [] { return static_cast<Node*>(visibleScene()); };
    host.sceneNames = hooks.sceneNames;
    host.stopCode = stopSignals::exitCode;
    if (hooks.buildScene) {
        host.jumpTo = [build = hooks.buildScene](const std::string& name) {
            Scene* scene = build(name);
            if (!scene) return false;
            Director::instance().replaceScene(scene);
            return true;
        };
    }
    MonkeyOptions options;
    options.events = o.monkeyEvents;
    options.seed = static_cast<std::uint64_t>(o.monkeySeed);
    return Monkey(std::move(host), options, std::cout).run();
}

int runWindow(Application& app, GLContext& context, RunnerStage& stage, const LaunchOptions& o) {
    Renderer& renderer = stage.renderer();
    WindowInput input;
    // --stats: frame time, its CPU part and draw calls over the top-left of the scene.
    Label* stats = nullptr;
    if (o.stats && platform::overlay()) {
        stats = Label::create("", "Aria", 11);
        if (stats) {
            stats->setAnchorPoint(Vec2(0, 1));
            stats->setColor(Color3B{255, 255, 255});
            platform::overlay()->addChild(stats, 100);
        }
    }
    auto next = std::chrono::steady_clock::now();
    bool background = false;
    while (!platform::quitRequested() && !stopSignals::received()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            WindowInput::Result result;
            {
                FrameClock::Input dispatching;
                result = input.handle(e);
            }
            switch (result) {
            case WindowInput::Result::Quit: platform::requestQuit(); break;
            case WindowInput::Result::Hidden:
                if (!background) app.applicationDidEnterBackground();
                background = true;
                break;
            case WindowInput::Result::Shown:
                if (background) app.applicationWillEnterForeground();
                background = false;
                break;
            case WindowInput::Result::Resized: stage.resize(context.drawableSize()); break;
            case WindowInput::Result::None: break;
            }
        }
        {
            FrameClock::Input dispatching;
            input.stepTilt();
        }
        Director::instance().tick(kFrame);
        context.swapBuffers();
        if (stats) {
            auto s = renderer.lastFrameStats();
            char text[128];
            SDL_snprintf(text, sizeof text, "%.2f ms  cpu %.2f ms  %u draw calls  %u quads",
                         renderer.lastFrameMilliseconds(), FrameClock::instance().lastFrameMilliseconds(), s.drawCalls,
                         s.quads);
            stats->setString(text);
            stats->setPosition(4, Director::instance().getWinSize().height - 2);
        }
        // A fixed 1/60 s clock: wait for the frame's slot when vsync did not.
        next += std::chrono::microseconds(16667);
        auto now = std::chrono::steady_clock::now();
        if (next > now) std::this_thread::sleep_until(next);
        else next = now;
    }
    return 0;
}

} // namespace

int runDesktop(Application& app, const LaunchOptions& o, const RunHooks& hooks) {
    keepBigBlocksMapped();
    // Ours, not SDL's (which would only queue a quit event that a headless
    // run never reads).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    stopSignals::install();
    // A headless run is its script: a bad one stops before the game starts.
    std::vector<script::Command> commands;
    const bool monkey = o.headless && o.monkeyEvents > 0;
    if (o.headless && !monkey && !hooks.driver) {
        if (o.script.empty()) {
            std::cerr << "headless runs need --script FILE or --monkey EVENTS" << std::endl;
            return 2;
        }
        auto loaded = loadScriptFile(o.script, std::cerr);
        if (!loaded) return 2;
        commands = std::move(*loaded);
    }
    if (o.headless) {
        // No window, no speakers: mix into SDL's dummy device unless told otherwise.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The overlay needs a window to be seen; a script measures with its own command.
        if (o.stats)
            std::cerr << "--stats draws over the window; in a headless run put `stats` in the script" << std::endl;
    }
    setUpFolders(o);
    if (!checkFolders(o)) return 2;
    for (const auto& [key, value] : o.settings) SettingsStore::instance().applyOverride(key, value);
    platform::setHeadless(o.headless);
    if (o.headless) {
        AudioEngine::instance().setEventListener([](const std::string& line) { std::cout << line << std::endl; });
    }

    std::unique_ptr<GLContext> context;
    if (o.headless) {
        context = createHeadlessGLContext(o.width, o.height);
    } else {
        auto window = WindowGLContext::create("Little Sips", o.width, o.height);
        if (window) platform::setWindow(window->window());
        context = std::move(window);
    }
    if (!context || !context->makeCurrent()) {
        std::cerr << "could not create an OpenGL ES 2 context" << std::endl;
        return 3;
    }
    auto stage = RunnerStage::open(context->drawableSize(), std::cerr);
    if (!stage) return 3;
    stage->launch(app, hooks);
    int code = monkey       ? runMonkey(o, hooks, app, context)
               : o.headless ? runHeadless(commands, hooks, *stage, context)
                            : runWindow(app, *context, *stage, o);

    stage.reset();
    platform::setWindow(nullptr);
    context.reset();
    if (const int signal = stopSignals::received()) {
        std::cerr << "stopped by " << stopSignals::name(signal) << std::endl;
        return stopSignals::exitCode();
    }
    return code;
}

} // namespace eng
