#include "engine/platform/web/WebRunner.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RunnerStage.h"
#include "engine/platform/WindowInput.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/platform/web/WebContextLoss.h"
#include "engine/platform/web/WebPackages.h"
#include "engine/storage/SettingsStore.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameMs = 1000.0 / 60.0;
// At most this many frames catch up after a stall (a hidden tab, a slow frame).
constexpr int kMaxCatchUpFrames = 4;
// A driver slice hands the page back after this much work, so that the log
// and the canvas keep up.
constexpr double kDriverSliceMs = 12.0;

// Where the page keeps the packaged resources and the persistent folder.
constexpr const char* kResourceFolder = "/resources";
constexpr const char* kWritableFolder = "/writable";

struct WebSession {
    Application* app = nullptr;
    RunHooks hooks;
    std::unique_ptr<WindowGLContext> context;
    std::unique_ptr<RunnerStage> stage;
    WindowInput input;
    std::unique_ptr<ScriptRunner> driver;
    double lastMs = 0;
    double owedMs = 0;
    bool background = false;
};

WebSession* g_session = nullptr;

void playFrame(void*) {
    WebSession& s = *g_session;
    if (web::contextLost()) {
        // Nothing is drawn and no input taken (a stroke would draw) until the
        // context is back; then the game goes on from where it was, not
        // catching up.
        s.lastMs = emscripten_get_now();
        return;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (s.input.handle(e)) {
        case WindowInput::Result::Hidden:
            if (!s.background) s.app->applicationDidEnterBackground();
            s.background = true;
            break;
        case WindowInput::Result::Shown:
            if (s.background) s.app->applicationWillEnterForeground();
            s.background = false;
            break;
        case WindowInput::Result::Resized: s.stage->resize(s.context->drawableSize()); break;
        case WindowInput::Result::Quit:
        case WindowInput::Result::None: break;
        }
    }
    if (platform::quitRequested()) {
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.gameEnded) Module.gameEnded();
        });
        return;
    }
    // The game's clock moves in whole 1/60 s frames, however often the page draws.
    const double now = emscripten_get_now();
    s.owedMs = std::min(s.owedMs + now - s.lastMs, kMaxCatchUpFrames * kFrameMs);
    s.lastMs = now;
    const int frames = static_cast<int>(std::lround(s.owedMs / kFrameMs));
    for (int i = 0; i < frames; ++i) {
        s.input.stepTilt();
        Director::instance().tick(kFrame);
    }
    s.owedMs -= frames * kFrameMs;
}

void driverSlice(void*) {
    WebSession& s = *g_session;
    // The page's own input does not reach a scripted run.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (web::restoreFailed()) {
        std::cerr << "no new GL context after the loss" << std::endl;
        emscripten_cancel_main_loop();
        EM_ASM({ Module.driverExit(1); });
        return;
    }
    if (web::contextLost()) {
        web::pauseUntilRestored();
        return;
    }
    const double start = emscripten_get_now();
    do {
        if (std::optional<int> code = s.driver->advance(1)) {
            emscripten_cancel_main_loop();
            std::cout.flush();
            std::cerr.flush();
            EM_ASM({ Module.driverExit($0); }, *code);
            return;
        }
    } while (emscripten_get_now() - start < kDriverSliceMs && !web::contextLost());
}

} // namespace

int runWeb(Application& app, const LaunchOptions& given, const RunHooks& hooks) {
    LaunchOptions o = given;
    if (o.resourceDir.empty()) o.resourceDir = kResourceFolder;
    if (o.writableDir.empty()) o.writableDir = kWritableFolder;

    std::vector<script::Command> commands;
    if (o.headless) {
        if (o.script.empty()) {
            std::cerr << "headless runs need --script FILE" << std::endl;
            return 2;
        }
        auto loaded = loadScriptFile(o.script, std::cerr);
        if (!loaded) return 2;
        commands = std::move(*loaded);
    }
    setUpFolders(o);
    if (!checkFolders(o)) return 2;
    for (const auto& [key, value] : o.settings) SettingsStore::instance().applyOverride(key, value);
    platform::setHeadless(o.headless);
    if (o.headless) {
        AudioEngine::instance().setEventListener([](const std::string& line) { std::cout << line << std::endl; });
    }

    // Before the first scene is built: it may already ask for its files.
    ResourcePackages::instance().setSource(web::pagePackages());

    auto session = std::make_unique<WebSession>();
    session->app = &app;
    session->hooks = hooks;
    session->context = WindowGLContext::create("Little Sips", o.width, o.height);
    if (!session->context || !session->context->makeCurrent()) {
        std::cerr << "could not create an OpenGL ES 2 context" << std::endl;
        return 3;
    }
    platform::setWindow(session->context->window());
    session->stage = RunnerStage::open(session->context->drawableSize(), std::cerr);
    if (!session->stage) return 3;
    session->stage->launch(app, session->hooks);
    web::watchContextLoss(*session->context);

    // The session lives as long as the page: the browser's loop never ends it.
    g_session = session.release();
    EM_ASM({ Module.gameRunning = true; });
    if (o.headless) {
        DriverHost host = g_session->stage->driverHost(g_session->hooks);
        // The browser gives the context back in a later task: the script waits.
        host.loseContext = web::loseContextNow;
        host.held = web::contextLost;
        g_session->driver = std::make_unique<ScriptRunner>(std::move(host), std::cout, std::cerr);
        g_session->driver->begin(std::move(commands));
        // Timers, not animation frames: a page in the background or without a
        // screen still runs its script at full speed.
        emscripten_set_main_loop_arg(driverSlice, nullptr, 0, 0);
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
    } else {
        g_session->lastMs = emscripten_get_now();
        emscripten_set_main_loop_arg(playFrame, nullptr, 0, 0);
    }
    // Keeps main's frame (the application lives there) while the loop runs.
    emscripten_exit_with_live_runtime();
    return 0;
}

} // namespace eng

// The page's device-motion reading, in g, device axes, the device's own
// convention (upright: y = -1).
extern "C" EMSCRIPTEN_KEEPALIVE void ls_web_tilt(double x, double y, double z) {
    if (eng::g_session && !eng::g_session->driver) eng::g_session->input.setDeviceTilt(x, y, z);
}

// The browser's back (a phone's back gesture): the back key, taken in the
// next frame as a key press is.
extern "C" EMSCRIPTEN_KEEPALIVE void ls_web_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
}

// The page's "leave" answer to the exit dialog.
extern "C" EMSCRIPTEN_KEEPALIVE void ls_web_quit() { eng::platform::requestQuit(); }
