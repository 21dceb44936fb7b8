/*
 * Builds and tears down what surrounds a running application: the renderer, the director's draw
 * hook, the overlay node and the screenshotter. Folder and language options are applied first and
 * the folders checked next. Then a stage is opened and the application launched on it, after which
 * driverHost can hand out callbacks for scripted play. Those callbacks and the hooks refer to the
 * renderer the stage owns, so they mustn't be used once the stage is gone.
 */
#include "engine/platform/RunnerStage.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FrameClock.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchFolders.h"
#include "engine/platform/ResourceUseLog.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTargetSpares.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"

#include <iostream>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Draws the scene and then the overlay inside the same frame, so the overlay lands on top and both
// end up in one picture.
void drawWithOverlay(Renderer& r, Scene& scene) {
    RenderTargetSpares::beforeFrame(&scene);
    r.beginFrame();
    scene.visit(r, Affine::identity());
    if (Node* o = platform::overlay()) o->visit(r, Affine::identity());
    r.endFrame();
    RenderTargetSpares::afterFrame(&scene);
}

} // namespace

Scene* visibleScene() {
    Scene* s = Director::instance().getRunningScene();
    // During a transition the running scene is only the wrapper, so the incoming scene is taken
    // from it.
    if (auto* t = dynamic_cast<TransitionScene*>(s)) return t->getInScene();
    return s;
}

// The first layer that takes keys (every scene layer does), else the first layer.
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
    // With no layer among the children, the scene's own class name stands in.
    return unqualifiedClassName(firstLayer ? typeid(*firstLayer) : typeid(*s));
}

// An empty option leaves the engine's default in place.
void setUpFolders(const LaunchOptions& o) {
    auto& files = FileUtils::instance();
    if (!o.resourceDir.empty()) files.setResourceRoot(o.resourceDir);
    if (!o.writableDir.empty()) files.setWritablePath(o.writableDir);
    if (!o.language.empty()) Device::setLanguageOverride(o.language);
}

// Reads the resource root back from FileUtils, so setUpFolders must run first for --resources to
// count.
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

std::unique_ptr<RunnerStage> RunnerStage::open(Size pixels, std::ostream& err) {
    // The constructor is private, which rules out make_unique. When the renderer fails, the early
    // return destroys this stage, so the destructor also runs with no renderer or overlay set.
    std::unique_ptr<RunnerStage> stage(new RunnerStage());
    stage->renderer_ = Renderer::create();
    if (!stage->renderer_) {
        err << "could not set up the renderer" << std::endl;
        return nullptr;
    }
    Renderer& renderer = *stage->renderer_;
    renderer.setFramebufferSize(pixels);
    attachRendererToDirector(&renderer);
    auto& director = Director::instance();
    director.setDrawHook(drawWithOverlay);
    director.setFrameSize(pixels);

    stage->overlay_ = RefPtr<Node>(Node::create());
    platform::setOverlay(stage->overlay_.get());
    // Capturing the renderer by reference works because the stage owns it on the heap and the
    // destructor clears this callback before freeing it.
    platform::setScreenshotter([&renderer](const std::string& path, std::function<void(bool)> done) {
        renderer.requestScreenshot(path, std::move(done));
    });
    return stage;
}

// The order matters: the director ends while the renderer still exists, the platform's pointer to
// the overlay is cleared before the node is released, and the caches and the autorelease pool are
// emptied before the renderer goes, last of all.
RunnerStage::~RunnerStage() {
    Director::instance().end();
    platform::setOverlay(nullptr);
    overlay_ = RefPtr<Node>();
    platform::setScreenshotter({});
    AudioEngine::instance().end();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    AutoreleasePool::instance().drain();
    attachRendererToDirector(nullptr); // the render targets' spares with it
    renderer_.reset();
}

void RunnerStage::launch(Application& app, const RunHooks& hooks) {
    // Kept for driverHost, which offers background and foreground only once this is set.
    app_ = &app;
    startResourceUseLog();
    if (hooks.beforeLaunch) hooks.beforeLaunch();
    app.applicationDidFinishLaunching();
    Director::instance().tick(0);
}

void RunnerStage::resize(Size px) {
    // A size of zero would divide by zero in the aspect calculation below.
    if (px.width <= 0 || px.height <= 0) return;
    renderer_->setFramebufferSize(px);
    auto& d = Director::instance();
    d.setFrameSize(px);
    const float width = d.getWinSize().width;
    // With a design width of 640, a drawable of 1080 by 1920 gives a height of 640 * 1920 / 1080,
    // about 1138.
    d.setDesignResolutionSize(width, width * px.height / px.width, ResolutionPolicy::NoBorder);
}

// The callbacks hold plain references to the renderer and the application, so the host must not
// outlive either.
DriverHost RunnerStage::driverHost(const RunHooks& hooks) {
    Renderer& renderer = *renderer_;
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
    if (Application* app = app_) {
        host.background = [app] { app->applicationDidEnterBackground(); };
        host.foreground = [app] { app->applicationWillEnterForeground(); };
    }
    return host;
}

} // namespace eng
