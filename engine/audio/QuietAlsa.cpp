#include "engine/audio/QuietAlsa.h"

#include <cstdlib>

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace eng::audio {

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
namespace {

// alsa-lib's snd_lib_error_handler_t.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void quietAlsaWhileSdlProbes() {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if (chosen && *chosen) return;
    // SDL loads the same library later and shares this instance, handler and
    // all; it stays loaded for the process.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&ignoreAlsaError);
}
#else
void quietAlsaWhileSdlProbes() {}
#endif

} // namespace eng::audio
