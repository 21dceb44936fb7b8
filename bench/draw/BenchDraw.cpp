// bench_draw: the studio's canvas on a headless 640 x 960 context. The
// heaviest touch event a child makes is a fast swipe reported as one move:
// 200 points of highlighter are 600 dabs (core and halo into the main
// target, centre into the auxiliary one). glFinish after each event counts
// the rasterising too (llvmpipe draws on the calling thread).
#include "draw/canvas/Brush.h"
#include "draw/canvas/DrawPenCanvas.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace eng;
using namespace ZarvelDraw;

namespace {

Renderer* gRenderer = nullptr;

// The studio's canvas on a 640 x 960 screen, with its first highlighter.
RefPtr<DrawPenCanvas> studioCanvas() {
    RefPtr<DrawPenCanvas> canvas(DrawPenCanvas::create(320, 423));
    canvas->setPosition(160, 211.5f);
    LightPen* pen = LightPen::create();
    pen->setMainColor(Color3B{0, 120, 255});
    pen->setShadowColor(Color3B{0, 120, 255});
    pen->setCenterColor(Color3B{255, 255, 255});
    pen->setScale(0.5f);
    canvas->setBrush(pen);
    return canvas;
}

void HighlighterSwipeOneMoveEvent(benchmark::State& state) {
    RefPtr<DrawPenCanvas> canvas = studioCanvas();
    const Vec2 from(60, 200), to(260, 200);
    for (auto _ : state) {
        const unsigned before = gRenderer->currentStats().quads;
        canvas->touchMovedAtPoint(from, to);
        glFinish();
        state.counters["dabs"] = gRenderer->currentStats().quads - before;
    }
    canvas->finishStroke();
    AutoreleasePool::instance().drain();
}
BENCHMARK(HighlighterSwipeOneMoveEvent)->Unit(benchmark::kMicrosecond);

// Lifting the finger: the auxiliary target baked into the main one and cleared.
void HighlighterStrokeEnd(benchmark::State& state) {
    RefPtr<DrawPenCanvas> canvas = studioCanvas();
    for (auto _ : state) {
        canvas->finishStroke();
        glFinish();
    }
    AutoreleasePool::instance().drain();
}
BENCHMARK(HighlighterStrokeEnd)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", 0);
    auto context = createHeadlessGLContext(640, 960);
    if (!context) return 1;
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    renderer->setFramebufferSize(context->drawableSize());
    attachRendererToDirector(renderer.get());
    gRenderer = renderer.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AutoreleasePool::instance().drain();
    attachRendererToDirector(nullptr);
    return 0;
}
