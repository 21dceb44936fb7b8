// The engine core's per-frame cost: a scene of 2,000 nodes that each run an
// action, plus 500 scheduled callbacks, stepped on the fixed 1/60 s clock
// (no drawing). Reported as nanoseconds per frame.

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace eng;

static void BM_CoreFrame(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    const int callbacks = static_cast<int>(state.range(1));
    auto& director = Director::instance();
    director.runWithScene(Scene::create());
    director.tick(1.0f / 60);
    Scene* scene = director.getRunningScene();
    long fired = 0;
    for (int i = 0; i < nodes; ++i) {
        Node* n = Node::create();
        n->setPosition(i % 320, i % 480);
        scene->addChild(n, i % 7);
        // A mix of what the game runs: endless moves, rotations and fades.
        switch (i % 3) {
        case 0:
            n->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))})));
            break;
        case 1: n->runAction(RepeatForever::create(RotateBy::create(1.0f, 360))); break;
        default: n->runAction(RepeatForever::create(Sequence::create({FadeOut::create(0.3f), FadeIn::create(0.3f)})));
        }
        if (i < callbacks) n->schedule([&fired](float) { ++fired; }, "step", 0.02f);
    }
    director.tick(1.0f / 60);
    for (auto _ : state) director.tick(1.0f / 60);
    benchmark::DoNotOptimize(fired);
    director.end();
}
BENCHMARK(BM_CoreFrame)->Args({2000, 500})->Unit(benchmark::kNanosecond); // time per iteration = per frame
