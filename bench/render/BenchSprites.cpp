// bench_sprites N S F: N sprites of S x S points from one atlas, drawn by
// the engine's renderer through the scene graph into a 640 x 960 headless
// frame; F timed frames after one warm-up frame.
#include "SpriteWorkload.h"

#include "engine/image/Image.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <chrono>

using namespace eng;

int main(int argc, char** argv) {
    bench::Args args;
    if (!bench::parseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: bench_sprites SPRITES SIZE FRAMES\n");
        return 2;
    }
    auto context = createHeadlessGLContext(bench::kFrameW, bench::kFrameH);
    if (!context) {
        std::fprintf(stderr, "no headless GLES2 context\n");
        return 1;
    }
    auto renderer = Renderer::create();
    if (!renderer) return 1;
    renderer->setFramebufferSize(context->drawableSize());
    attachRendererToDirector(renderer.get());

    Image atlasImage = Image::blank(bench::kAtlasSide, bench::kAtlasSide, 4);
    // The buffer must match the blank image it replaces: 256 x 256 pixels of 4 bytes.
    atlasImage.pixels = bench::atlasPixels();
    RefPtr<Texture2D> atlas(Texture2D::createWithImage(atlasImage));
    RefPtr<Scene> scene(Scene::create());
    // The atlas has two pixels to a point, so a 64-pixel cell is 32 points wide. Cell 6 is column
    // 2 of row 1, and its rectangle starts at (64, 32).
    const float cellPoints = bench::kCell / 2.0f;
    for (const bench::Placement& p : bench::placements(args.sprites, static_cast<float>(args.size))) {
        const Rect rect((p.cell % 4) * cellPoints, (p.cell / 4) * cellPoints, cellPoints, cellPoints);
        Sprite* s = Sprite::createWithTexture(atlas.get(), rect);
        // The sprite is one cell large before scaling: a size of 64 needs a scale of 2, a size of
        // 16 a scale of 0.5.
        s->setScale(args.size / cellPoints);
        s->setPosition(Vec2(p.x, p.y));
        scene->addChild(s);
    }

    // The read-back stands before endFrame so that its wait falls within the frame. The warm-up
    // and the timed loop share this code, and the scene does not change between calls.
    auto frame = [&] {
        renderer->beginFrame();
        scene->visit(*renderer, Affine::identity());
        renderer->readPixels(0, 0, 1, 1); // waits for the GPU
        renderer->endFrame();
    };
    frame(); // warm-up
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < args.frames; ++i) frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The time is a mean over the timed frames, whose number parseArgs has made sure is above
    // zero; the draw calls are those of the last frame alone.
    bench::report(args, ms / args.frames, renderer->lastFrameStats().drawCalls);

    // Scene and atlas go before the renderer is detached; the renderer and the context themselves
    // live until main returns.
    scene.reset();
    atlas.reset();
    attachRendererToDirector(nullptr);
    return 0;
}
