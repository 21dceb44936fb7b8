// bench_choice_grid [ROUNDS]: the pop-up grid with 60 cells (the game's
// cell pictures) over a scene, drawn headless at 640 x 960 each 1/60 s
// frame. A round opens the grid (0.4 s of animation), flicks it up, lets
// it glide and bounce (1.5 s), drags it back slowly, then closes it
// (0.4 s). Prints the worst frame's main-thread CPU time per phase and
// overall, and the mean, over every round; the GPU driver's own threads
// are not counted.
#include "choice/widgets/grid/RVScrollView.h"
#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

using namespace eng;

namespace {

struct SixtyCells : RVScrollViewDelegate {
    int numberOfCellInScrollView(RVScrollView*) override { return 60; }
    int numberOfCellInARow(RVScrollView*) override { return 4; }
    Size sizeOfCellInScrollView(RVScrollView*) override { return Size(80, 80); }
    MenuItem* itemInScrollViewAtIndex(RVScrollView*, int index) override {
        return ChoiceKit::makeCell(ChoiceKit::numbered("sl_xg_xg_%d.png", index % 30 + 1), 10001 + index,
                                   [](MenuItem*) {});
    }
};

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Phase {
    const char* name;
    double worst = 0, total = 0;
    long frames = 0;
};

// One frame, with whatever the player does before it, timed.
void frame(Phase& p, Renderer& renderer, const std::function<void()>& input = {}) {
    const double t0 = threadSeconds();
    if (input) input();
    Director::instance().tick(1.0f / 60.0f);
    const double ms = (threadSeconds() - t0) * 1000;
    p.worst = std::max(p.worst, ms);
    p.total += ms;
    ++p.frames;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    auto context = createHeadlessGLContext(640, 960);
    if (!context) return 1;
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    renderer->setFramebufferSize(context->drawableSize());
    attachRendererToDirector(renderer.get());
    auto& director = Director::instance();
    Scene* scene = Scene::create();
    if (Sprite* bg = Sprite::create("ui_bgh.jpg")) {
        bg->setPosition(160, 240);
        scene->addChild(bg);
    }
    director.runWithScene(scene);
    director.tick(1.0f / 60.0f);

    SixtyCells cells;
    // The first opening decodes the cell pictures; later ones find them cached.
    Phase cold{"open-1st"}, open{"open"}, scroll{"scroll"}, close{"close"};
    auto& touch = TouchDispatcher::instance();
    for (int r = 0; r < rounds; ++r) {
        Phase& opening = r == 0 ? cold : open;
        frame(opening, *renderer, [&] { RVScrollView::showPopupScrollViewWithDelegate(&cells); });
        for (int i = 0; i < 24; ++i) frame(opening, *renderer);
        frame(scroll, *renderer, [&] { touch.touchDown(0, Vec2(160, 100)); });
        for (int i = 1; i <= 8; ++i) frame(scroll, *renderer, [&] { touch.touchMove(0, Vec2(160, 100 + 40 * i)); });
        frame(scroll, *renderer, [&] { touch.touchUp(0, Vec2(160, 420)); });
        for (int i = 0; i < 90; ++i) frame(scroll, *renderer);
        frame(scroll, *renderer, [&] { touch.touchDown(0, Vec2(160, 400)); });
        for (int i = 1; i <= 60; ++i) frame(scroll, *renderer, [&] { touch.touchMove(0, Vec2(160, 400 - 3 * i)); });
        frame(scroll, *renderer, [&] { touch.touchUp(0, Vec2(160, 220)); });
        frame(close, *renderer, [] { RVScrollView::removePopScrollView(); });
        for (int i = 0; i < 24; ++i) frame(close, *renderer);
    }
    double worst = 0, total = 0;
    long frames = 0;
    std::printf("phase   frames  worst_ms  mean_ms\n");
    for (const Phase* p : {&cold, &open, &scroll, &close}) {
        if (!p->frames) continue;
        std::printf("%-7s %6ld  %8.3f  %7.3f\n", p->name, p->frames, p->worst, p->total / p->frames);
        if (p == &cold) continue;
        worst = std::max(worst, p->worst);
        total += p->total;
        frames += p->frames;
    }
    std::printf("warm    %6ld  %8.3f  %7.3f\n", frames, worst, total / frames);
    director.end();
    attachRendererToDirector(nullptr);
    return 0;
}
