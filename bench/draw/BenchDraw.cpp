// bench_draw: the studio's brushes on a headless 640 x 960 context, the
// canvas the studio makes there (320 x 423 points). The heaviest touch
// event a child makes is a fast swipe reported as one move: 200 points of
// highlighter are 600 dabs (core and halo into the main target, centre into
// the auxiliary one).
//
// The CPU column is the main thread's CPU time of the event, GL submission
// included; glFinish ends each event, so with LP_NUM_THREADS=0 (llvmpipe
// rasterising on the calling thread, the default here) the filling of the
// dabs' pixels is counted too. The *_NoFill runs make the same calls with
// dabs shrunk to a speck: their time is the canvas and the GL submission
// alone, and the difference to the full run is rasterisation.
#include "draw/canvas/Brush.h"
#include "draw/canvas/DrawPenCanvas.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace eng;
using namespace ZarvelDraw;

namespace {

Renderer* gRenderer = nullptr;
const Vec2 kFrom(60, 200), kTo(260, 200); // 200 points

constexpr Color3B kBlue{0, 120, 255}, kRed{196, 0, 0}, kYellow{255, 233, 0};

// The studio's first highlighter (scale 0.5) and its other pens as they start.
Brush* highlighter() {
    LightPen* pen = LightPen::create();
    pen->setMainColor(kBlue);
    pen->setShadowColor(kBlue);
    pen->setCenterColor(kWhite);
    pen->setScale(0.5f);
    return pen;
}
Brush* pencil() {
    NormalPen* pen = NormalPen::create();
    pen->setColor(kRed);
    return pen;
}
Brush* twoColour() {
    DoubleColorPen* pen = DoubleColorPen::create();
    pen->setOutsideColor(kYellow);
    pen->setInsideColor(kRed);
    pen->setScale(0.5f);
    return pen;
}
Brush* chalk() {
    ChalkPen* pen = ChalkPen::create();
    pen->setColor(kYellow);
    return pen;
}
Brush* colourPen() { return RandomColorPen::create(); }
Brush* eraser() {
    Eraser* e = Eraser::create();
    e->setScale(3.0f);
    return e;
}

RefPtr<DrawPenCanvas> studioCanvas(Brush* brush, bool fill = true) {
    RefPtr<DrawPenCanvas> canvas(DrawPenCanvas::create(320, 423));
    canvas->setPosition(160, 211.5f);
    canvas->setBrush(brush);
    if (!fill) {
        for (Sprite* s : {canvas->getBrushSprite1(), canvas->getBrushSprite2(), canvas->getBrushSprite3()})
            if (s) s->setScale(0.01f);
    }
    return canvas;
}

// One 200-point move event per iteration, the stroke begun beforehand.
void swipe(benchmark::State& state, const std::function<Brush*()>& brush, unsigned expectedDabs, bool fill) {
    RefPtr<DrawPenCanvas> canvas = studioCanvas(brush(), fill);
    canvas->touchBeganAtPoint(kFrom);
    gRenderer->finish();
    unsigned dabs = 0, calls = 0;
    for (auto _ : state) {
        const RenderStats before = gRenderer->currentStats();
        canvas->touchMovedAtPoint(kFrom, kTo);
        glFinish();
        dabs = gRenderer->currentStats().quads - before.quads;
        calls = gRenderer->currentStats().drawCalls - before.drawCalls;
    }
    if (expectedDabs && dabs != expectedDabs) state.SkipWithError("the brush did not make the dabs it should");
    state.counters["dabs"] = dabs;
    state.counters["draw_calls"] = calls;
    canvas->finishStroke();
    AutoreleasePool::instance().drain();
}

void HighlighterSwipe200PointsInOneMove(benchmark::State& state) { swipe(state, highlighter, 600, true); }
void HighlighterSwipe200PointsInOneMove_NoFill(benchmark::State& state) { swipe(state, highlighter, 600, false); }
void PencilSwipe200PointsInOneMove(benchmark::State& state) { swipe(state, pencil, 200, true); }
void TwoColourSwipe200PointsInOneMove(benchmark::State& state) { swipe(state, twoColour, 400, true); }
void ChalkSwipe200PointsInOneMove(benchmark::State& state) { swipe(state, chalk, 0, true); }
void ColourPenSwipe200PointsInOneMove(benchmark::State& state) { swipe(state, colourPen, 200, true); }
void EraserSwipe200PointsInOneMove(benchmark::State& state) { swipe(state, eraser, 200, true); }
BENCHMARK(HighlighterSwipe200PointsInOneMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(HighlighterSwipe200PointsInOneMove_NoFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(PencilSwipe200PointsInOneMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoColourSwipe200PointsInOneMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChalkSwipe200PointsInOneMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColourPenSwipe200PointsInOneMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(EraserSwipe200PointsInOneMove)->Unit(benchmark::kMicrosecond);

// Lifting the finger after a 200-point highlighter stroke: its centre line
// baked from the auxiliary target into the main one, the auxiliary cleared.
void HighlighterStrokeEndAfter200Points(benchmark::State& state) {
    RefPtr<DrawPenCanvas> canvas = studioCanvas(highlighter());
    for (auto _ : state) {
        state.PauseTiming();
        canvas->touchBeganAtPoint(kFrom);
        canvas->touchMovedAtPoint(kFrom, kTo);
        glFinish();
        state.ResumeTiming();
        canvas->finishStroke();
        glFinish();
    }
    AutoreleasePool::instance().drain();
}
BENCHMARK(HighlighterStrokeEndAfter200Points)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", 0);
    // Without the brush pictures every dab is skipped and the figures mean nothing.
    if (!FileUtils::instance().isFileExist(DrawPenCanvas::kBrushPicture1)) {
        std::fprintf(stderr, "bench_draw: no brush pictures under %s\n", FileUtils::instance().resourceRoot().c_str());
        return 1;
    }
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
