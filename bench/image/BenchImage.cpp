// A picture's way from its file's bytes to the pixels its texture is made
// of (decoding, alpha premultiplied, the picture halved for a thumbnail),
// as the picture workers do it, or the main thread when a frame needs a
// picture no worker has begun. The pictures are the game's own, from the
// resource folder: LS_RESOURCE_DIR=build/resources build/release/bench/image/bench_image

#include "engine/image/ImageCodec.h"
#include "engine/storage/FileUtils.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace eng;

namespace {

std::string fileBytes(const std::string& name) {
    std::string bytes;
    FileUtils::instance().readString(name, bytes);
    return bytes;
}

void decodeForTexture(benchmark::State& state, const char* name, bool halved) {
    const std::string bytes = fileBytes(name);
    if (bytes.empty()) {
        state.SkipWithError("picture not found: set LS_RESOURCE_DIR to the resource folder");
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (auto _ : state) {
        Image pixels = texturePixels(data, bytes.size(), halved);
        benchmark::DoNotOptimize(pixels.pixels.data());
    }
}

} // namespace

// A 640 x 960 backdrop of each format, and a picture with alpha.
BENCHMARK_CAPTURE(decodeForTexture, backdrop_png, "ice_maker_ui_bgt_1.png", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeForTexture, backdrop_jpg, "ui_bgh.jpg", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeForTexture, start_menu_png, "sy_kjbg.png", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeForTexture, alpha_png, "sy_kjic.png", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeForTexture, backdrop_png_halved, "ice_maker_ui_bgt_1.png", true)->Unit(benchmark::kMillisecond);
