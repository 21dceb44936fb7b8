// Linked into every test program: headless GL and silent audio by default,
// whether the program runs under CTest or by hand. Values already set win.
#include <cstdlib>

namespace {
const bool g_environment = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Mesa hands out ES 3.2 otherwise; this catches any use beyond ES 2.0.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);
    // llvmpipe renders the same pixels on the calling thread. Its worker
    // threads and the shader cache's writer stay alive until exit, where
    // LeakSanitizer has to stop every thread; a busy machine sometimes
    // crashes its tracer there. No shader cache also keeps runs hermetic.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return true;
}();
} // namespace
