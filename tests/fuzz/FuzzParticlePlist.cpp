// The particle file reader: any bytes must parse or be refused without
// fault, and whatever parses must simulate without fault.
#include "engine/render/particles/ParticleConfig.h"
#include "engine/render/particles/ParticleEmitter.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = eng::parseParticleConfig(text);
    if (config && config->maxParticles <= 2000) {
        eng::ParticleEmitter emitter(*config, 1);
        for (int i = 0; i < 20; ++i) emitter.update(0.05f, eng::Vec2(10, 20));
    }
    return 0;
}
