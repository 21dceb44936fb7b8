// bench_decoration [DECORATIONS]: the cola decoration scene (a full glass
// with ice and bubbles), drawn headless at 640 x 960 each 1/60 s frame.
// The player picks DECORATIONS (default 20) creams, toppers and fruit in
// turn, each moved to its own place, and each is stamped into its layer's
// render target before the next list opens. Prints, for the frames before
// any decoration, the frames that stamp one (timed apart from opening the
// list) and the frames with every decoration stamped, the worst and mean
// main-thread CPU time and the draw calls and quads of the phase's last
// frame; the GPU driver's own threads are not counted.
#include "decoration/family/OrnamentSceneBase.h"
#include "engine/director/Director.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "choice/widgets/grid/RVScrollView.h"
#include "shell/navigation/SceneRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

using namespace eng;

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Phase {
    const char* name;
    double worst = 0, total = 0;
    long frames = 0;
    RenderStats last{};
};

GLContext* gContext = nullptr;
RenderTexture* gSync = nullptr;

// One frame as the game loop runs it, then a read-back of one pixel: a
// software GL driver otherwise defers the frame's drawing (a pbuffer's swap
// does not wait) and bills it to whichever later frame must wait for it.
void tick() {
    Director::instance().tick(1.0f / 60.0f);
    gContext->swapBuffers();
    gSync->readPixels();
}

void frame(Phase& p, Renderer& renderer, const std::function<void()>& input = {}) {
    const double t0 = threadSeconds();
    if (input) input();
    tick();
    const double ms = (threadSeconds() - t0) * 1000;
    p.worst = std::max(p.worst, ms);
    p.total += ms;
    ++p.frames;
    p.last = renderer.lastFrameStats();
}

OrnamentSceneBase* decoration() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<OrnamentSceneBase*>(n)) return layer;
    return nullptr;
}

MenuItem* tool(OrnamentSceneBase* layer, int i) {
    for (Node* n : layer->getToolMenu()->getChildren())
        if (n->getTag() == layer->getMember().toolTagBase + i) return static_cast<MenuItem*>(n);
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    auto context = createHeadlessGLContext(640, 960);
    if (!context) return 1;
    gContext = context.get();
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    renderer->setFramebufferSize(context->drawableSize());
    attachRendererToDirector(renderer.get());
    gSync = RenderTexture::create(1, 1);
    if (!gSync) return 1;
    gSync->retain();
    auto& director = Director::instance();
    director.runWithScene(SceneRegistry::buildForLaunch("CA_OrnamentColaScene"));
    tick();
    OrnamentSceneBase* layer = decoration();
    if (!layer) return 1;

    Phase bare{"bare"}, stamping{"stamp"}, stamped{"stamped"};
    for (int i = 0; i < 120; ++i) frame(bare, *renderer);
    MenuItem* cell = MenuItem::create();
    cell->retain();
    for (int k = 0; k < count; ++k) {
        const int category = 2 + k % 3; // cream, topper, fruit
        // The stamp alone, then the tool press (which finds nothing left to stamp) opens the list.
        frame(stamping, *renderer, [&] { layer->changedExtraDessertRenderTexture(); });
        layer->selectToolMenuItemMenuCallFunc(tool(layer, category - 1));
        for (int i = 0; i < 24; ++i) tick(); // the list opens
        cell->setTag(10000 * category + 1 + k);
        layer->selectCellInScrollItemMenuCallFunc(cell);
        if (KWTouchableSprite* d = layer->getPendingOrnament())
            d->setPosition(Vec2(40.0f + (k * 53) % 240, 60.0f + (k * 97) % 360));
        for (int i = 0; i < 24; ++i) tick(); // the list closes
    }
    frame(stamping, *renderer, [&] { layer->changedExtraDessertRenderTexture(); });
    for (int i = 0; i < 120; ++i) frame(stamped, *renderer);
    cell->release();

    std::printf("%d decorations\n", count);
    std::printf("phase    frames  worst_ms  mean_ms  draw_calls  quads\n");
    for (const Phase* p : {&bare, &stamping, &stamped})
        std::printf("%-8s %6ld  %8.3f  %7.3f  %10u  %5u\n", p->name, p->frames, p->worst, p->total / p->frames,
                    p->last.drawCalls, p->last.quads);
    director.end();
    gSync->release();
    attachRendererToDirector(nullptr);
    return 0;
}
