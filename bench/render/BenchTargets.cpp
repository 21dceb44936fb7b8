// bench_targets [ROUNDS]: the cost of making a 320 x 480 point render target
// (640 x 960 pixels, cleared), the size every decoration layer and jam
// picture uses. Prints the median of: a target made and dropped in turn,
// and a target made while the ones before it stay alive.
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace eng;

namespace {
template <typename F>
double medianMicros(int rounds, F&& once) {
    std::vector<double> micros;
    for (int r = 0; r <= rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        once();
        AutoreleasePool::instance().drain();
        glFinish();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        if (r > 0) micros.push_back(us); // the first is the warm-up
    }
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() / 2];
}
} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    auto context = createHeadlessGLContext(640, 960);
    if (!context) return 1;
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    attachRendererToDirector(renderer.get());

    const double inTurn = medianMicros(rounds, [] { RefPtr<RenderTexture> t(RenderTexture::create(320, 480)); });
    std::vector<RefPtr<RenderTexture>> kept;
    const double kept_ = medianMicros(rounds, [&] { kept.emplace_back(RenderTexture::create(320, 480)); });
    std::printf("target=320x480 rounds=%d us_made_in_turn=%.1f us_made_while_kept=%.1f\n", rounds, inTurn, kept_);
    kept.clear();
    attachRendererToDirector(nullptr);
    return 0;
}
