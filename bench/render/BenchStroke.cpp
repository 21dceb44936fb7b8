// bench_stroke [STROKES]: one stroke is 200 dabs of a 32 x 32 point brush,
// one point apart, drawn into a 320 x 480 render target between one begin
// and end, as the studio's pens do; then a 1-pixel read-back so the GPU
// work is inside the time. Prints the median of the strokes.
#include "engine/image/Image.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace eng;

int main(int argc, char** argv) {
    const int strokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    auto context = createHeadlessGLContext(640, 960);
    if (!context) return 1;
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    attachRendererToDirector(renderer.get());

    // A soft round brush, 64 x 64 pixels = 32 x 32 points.
    Image brushImage = Image::blank(64, 64, 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32) / 32;
            std::uint8_t* p = &brushImage.pixels[(y * 64 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(d >= 1 ? 0 : 255 * (1 - d));
        }
    RefPtr<Sprite> brush(Sprite::createWithTexture(Texture2D::createWithImage(brushImage)));
    brush->setColor(Color3B{200, 40, 90});
    RefPtr<RenderTexture> target(RenderTexture::create(320, 480));

    std::vector<double> micros;
    for (int s = 0; s <= strokes; ++s) {
        const auto start = std::chrono::steady_clock::now();
        target->begin();
        for (int i = 0; i < 200; ++i) {
            brush->setPosition(Vec2(60.0f + i * 1.0f, 100.0f + i * 1.0f));
            brush->visit(*renderer, Affine::identity());
        }
        renderer->readPixels(0, 0, 1, 1);
        target->end();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        if (s > 0) micros.push_back(us); // the first stroke is the warm-up
    }
    std::sort(micros.begin(), micros.end());
    std::printf("dabs=200 brush=32 target=320x480 strokes=%d us_per_stroke=%.1f\n", strokes, micros[micros.size() / 2]);
    brush.reset();
    target.reset();
    attachRendererToDirector(nullptr);
    return 0;
}
