#include "engine/platform/DesktopRunner.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FrameClock.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchFolders.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/WindowInput.h"
#include "engine/platform/driver/Monkey.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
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

constexpr float kFrame = 1.0f / 60.0f;

// The scene a player is looking at: the incoming one during a transition.
Scene* visibleScene() {
    Scene* s = Director::instance().getRunningScene();
    if (auto* t = dynamic_cast<TransitionScene*>(s)) return t->getInScene();
    return s;
}

// The scene's main layer: the first layer that takes keys (every scene
// layer does), else the first layer.
std::string mainLayerName() {
    Scene* s = visibleScene();
    if (!s) return {};
    Node* firstLayer = nullptr;
    for (Node* child : s->getChildren()) {
        auto* layer = dynamic_cast<Layer*>(child);
        if (!layer) continue;
        if (layer->isKeypadEnabled()) return unqualifiedClassName(typeid(*layer));
        if (!firstLayer) firstLayer = layer;
    }
    return unqualifiedClassName(firstLayer ? typeid(*firstLayer) : typeid(*s));
}

void drawWithOverlay(Renderer& r, Scene& scene) {
    r.beginFrame();
    scene.visit(r, Affine::identity());
    if (Node* o = platform::overlay()) o->visit(r, Affine::identity());
    r.endFrame();
}

// Decoded pictures, render targets' read-backs and screenshots are blocks
// of megabytes that come and go with the scenes. glibc raises its mmap
// threshold to the size of each such block freed; from then on blocks that
// big stay in the heap and the process never gives them back. A fixed
// threshold keeps them mapped, returned when freed.
void keepBigBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void setUpFolders(const LaunchOptions& o) {
    auto& files = FileUtils::instance();
    if (!o.resourceDir.empty()) files.setResourceRoot(o.resourceDir);
    if (!o.writableDir.empty()) files.setWritablePath(o.writableDir);
    if (!o.language.empty()) Device::setLanguageOverride(o.language);
}

// A folder that will not do stops the launch before anything is written.
bool checkFolders(const LaunchOptions& o) {
    auto& files = FileUtils::instance();
    for (const auto& problem :
         {checkResourceFolder(files.resourceRoot()),
          prepareWritableFolder(o.writableDir.empty() ? files.getWritablePath() : o.writableDir)}) {
        if (problem) {
            std::cerr << *problem << std::endl;
            return false;
        }
    }
    return true;
}

int runHeadless(const std::vector<script::Command>& commands, const RunHooks& hooks, Renderer& renderer) {
    DriverHost host;
    host.frame = [&renderer] {
        Director::instance().tick(kFrame);
        renderer.finish(); // what a window's buffer swap does
    };
    host.screenshot = [&renderer](const std::string& path) { return renderer.saveTargetToPng(path, false); };
    host.state = hooks.state;
    host.sceneName = mainLayerName;
    host.searchRoot = [] { return static_cast<Node*>(visibleScene()); };
    host.lastFrame = [&renderer] {
        const RenderStats drawn = renderer.lastFrameStats();
        return FrameSample{FrameClock::instance().lastFrameMilliseconds(), drawn.drawCalls, drawn.quads};
    };
    if (hooks.driver) return hooks.driver(host);
    ScriptRunner runner(std::move(host), std::cout, std::cerr);
    return runner.run(commands);
}

int runMonkey(const LaunchOptions& o, const RunHooks& hooks) {
    MonkeyHost host;
    host.frame = [] { Director::instance().tick(kFrame); };
    host.sceneName = mainLayerName;
    host.searchRoot = [] { return static_cast<Node*>(visibleScene()); };
    host.sceneNames = hooks.sceneNames;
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

int runWindow(Application& app, GLContext& context, Renderer& renderer, const LaunchOptions& o) {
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
    while (!platform::quitRequested()) {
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
            case WindowInput::Result::Resized: {
                Size px = context.drawableSize();
                renderer.setFramebufferSize(px);
                auto& d = Director::instance();
                d.setFrameSize(px);
                // Keep the game's design width; the height follows the new aspect.
                const float width = d.getWinSize().width;
                d.setDesignResolutionSize(width, width * px.height / px.width, ResolutionPolicy::NoBorder);
                break;
            }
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
    auto renderer = Renderer::create();
    if (!renderer) {
        std::cerr << "could not set up the renderer" << std::endl;
        return 3;
    }
    Size pixels = context->drawableSize();
    renderer->setFramebufferSize(pixels);
    attachRendererToDirector(renderer.get());
    auto& director = Director::instance();
    director.setDrawHook(drawWithOverlay);
    director.setFrameSize(pixels);

    RefPtr<Node> overlay(Node::create());
    platform::setOverlay(overlay.get());
    platform::setScreenshotter([&renderer](const std::string& path, std::function<void(bool)> done) {
        renderer->requestScreenshot(path, std::move(done));
    });
    if (hooks.beforeLaunch) hooks.beforeLaunch();

    app.applicationDidFinishLaunching();
    // Put the first scene on stage before any input arrives (no time passes).
    director.tick(0);
    int code = monkey       ? runMonkey(o, hooks)
               : o.headless ? runHeadless(commands, hooks, *renderer)
                            : runWindow(app, *context, *renderer, o);

    director.end();
    platform::setOverlay(nullptr);
    overlay.reset();
    platform::setScreenshotter({});
    AudioEngine::instance().end();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    AutoreleasePool::instance().drain();
    attachRendererToDirector(nullptr);
    renderer.reset();
    platform::setWindow(nullptr);
    context.reset();
    return code;
}

} // namespace eng
