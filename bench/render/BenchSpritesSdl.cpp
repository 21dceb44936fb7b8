// bench_sprites_sdl N S F: the bench_sprites workload drawn with SDL2's own
// SDL_Renderer (GLES2 driver, batching on) on SDL's offscreen driver.
// SDL does not report its draw calls; the line says -1.
#include "SpriteWorkload.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <string_view>

int main(int argc, char** argv) {
    bench::Args args;
    if (!bench::parseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: bench_sprites_sdl SPRITES SIZE FRAMES\n");
        return 2;
    }
    // The video driver hint has to be set before SDL_Init and the two render hints before
    // SDL_CreateRenderer, since SDL reads them there.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, bench::kFrameW, bench::kFrameH, SDL_WINDOW_OPENGL);
    // A failed window leaves r null as well, so the one test below covers both calls.
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) {
        std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // The render driver hint is only a preference and SDL may fall back to another driver, whose
    // times would not be comparable. The name is therefore checked before anything is measured.
    if (std::string_view(info.name) != "opengles2") {
        std::fprintf(stderr, "got SDL renderer %s, not opengles2\n", info.name);
        return 1;
    }
    // The window is 640 x 960 pixels and the logical size 320 x 480, so SDL doubles the
    // coordinates and destinations can be given in points.
    SDL_RenderSetLogicalSize(r, static_cast<int>(bench::kDesignW), static_cast<int>(bench::kDesignH));

    std::vector<std::uint8_t> pixels = bench::atlasPixels();
    // ABGR8888 names the channels from the highest bits down; on a little-endian machine the bytes
    // in memory are R, G, B, A, the order atlasPixels writes.
    SDL_Texture* atlas =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bench::kAtlasSide, bench::kAtlasSide);
    SDL_UpdateTexture(atlas, nullptr, pixels.data(), bench::kAtlasSide * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);

    // Rectangles are worked out once, outside the timed frames. The source is in atlas pixels, the
    // destination in points from its top left corner: a 64-point sprite centred at (160, 100) gets
    // the corner (128, 348).
    struct Copy {
        SDL_Rect src;
        SDL_FRect dst;
    };
    std::vector<Copy> copies;
    const float s = static_cast<float>(args.size);
    for (const bench::Placement& p : bench::placements(args.sprites, s)) {
        Copy c;
        c.src = SDL_Rect{(p.cell % 4) * bench::kCell, (p.cell / 4) * bench::kCell, bench::kCell, bench::kCell};
        // SDL's y runs down; the engine's up.
        c.dst = SDL_FRect{p.x - s / 2, bench::kDesignH - p.y - s / 2, s, s};
        copies.push_back(c);
    }

    std::uint32_t probe = 0;
    auto frame = [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) SDL_RenderCopyF(r, atlas, &c.src, &c.dst);
        const SDL_Rect one{0, 0, 1, 1};
        // Nothing is presented, so this call is what flushes the batched copies and waits for
        // their result. The last argument is the row pitch, 4 bytes for one pixel.
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ABGR8888, &probe, 4);
    };
    frame(); // warm-up
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < args.frames; ++i) frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    bench::report(args, ms / args.frames, -1);

    // Torn down in reverse order of creation, because destroying a renderer also frees its
    // textures.
    SDL_DestroyTexture(atlas);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
