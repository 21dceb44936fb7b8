// bench_particles [N] [FRAMES]: one gravity emitter with a pool of N
// particles living 1 s (the pool stays full), stepped by 1/60 s and drawn
// into a 320 x 480 render target each frame, then a 1-pixel read-back so
// the GPU work is inside the time. 120 untimed frames fill the pool first.
// update_ms is the simulation step alone.
#include "engine/image/Image.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace eng;

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is lifted to 1, so the pool is never empty and the
    // averages at the end never divide by zero.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    auto context = createHeadlessGLContext(640, 960);
    if (!context) return 1;
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    attachRendererToDirector(renderer.get());

    Image dot = Image::blank(32, 32, 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Half a pixel is added so that distance is measured from the pixel's centre, then
            // divided by the radius of 16. Pixel (15, 15) gives about 0.04 and alpha 243; the
            // corner (0, 0) gives about 1.37 and alpha 0.
            const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
            std::uint8_t* p = &dot.pixels[(y * 32 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Corners lie beyond the radius, where 1 - d is negative; the test keeps a negative
            // float from being converted to an unsigned byte, which is undefined.
            p[3] = static_cast<std::uint8_t>(d >= 1 ? 0 : 255 * (1 - d));
        }

    ParticleConfig c;
    c.maxParticles = n;
    // With no variance each particle lives 60 steps of 1/60 s, so the 120 untimed frames cover two
    // full lifetimes.
    c.lifespan = 1;
    c.lifespanVariance = 0;
    c.angle = 90;
    c.angleVariance = 60;
    c.gravity.speed = 200;
    c.gravity.speedVariance = 60;
    c.gravity.gravity = Vec2(0, -300);
    c.gravity.tangentialAccelerationVariance = 40;
    c.sourcePositionVariance = Vec2(40, 10);
    c.startSize = 16;
    c.startSizeVariance = 6;
    c.finishSize = 8;
    c.rotationEndVariance = 360;
    c.startColor = {1, 0.7f, 0.5f, 1};
    c.startColorVariance = {0, 0.3f, 0.5f, 0};
    c.finishColor = {1, 1, 1, 0};
    c.blendFunc = kBlendStraightAlpha;
    RefPtr<ParticleSystem> system(ParticleSystem::createWithConfig(c));
    system->setTexture(Texture2D::createWithImage(dot));
    system->setPosition(160, 120);
    RefPtr<RenderTexture> target(RenderTexture::create(320, 480));

    double totalMs = 0, updateMs = 0;
    unsigned drawCalls = 0;
    // Negative f marks the untimed frames. With the default of 300 the loop runs 420 times and
    // sums exactly 300 of them, the number the totals are divided by.
    for (int f = -120; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        // Taken before any drawing so that the subtraction below leaves only the draw calls this
        // pass added. The printed count is that of the last timed frame, not an average.
        const RenderStats before = renderer->currentStats();
        target->beginWithClear(0, 0, 0, 0);
        // This second clock runs inside the first, so update_ms is a part of ms_per_frame and not
        // an addition to it.
        const auto stepStart = std::chrono::steady_clock::now();
        system->update(1.0f / 60);
        const double stepMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepStart).count();
        system->visit(*renderer, Affine::identity());
        renderer->readPixels(0, 0, 1, 1);
        target->end();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (f >= 0) {
            totalMs += ms;
            updateMs += stepMs;
            drawCalls = renderer->currentStats().drawCalls - before.drawCalls;
        }
    }
    std::printf("particles=%d live=%zu frames=%d ms_per_frame=%.3f update_ms=%.3f draw_calls=%u\n", n,
                system->getParticleCount(), frames, totalMs / frames, updateMs / frames, drawCalls);
    // Both are dropped by hand while the renderer is still attached. Left to the end of main, they
    // would be released only after the detaching below.
    system.reset();
    target.reset();
    attachRendererToDirector(nullptr);
    return 0;
}
