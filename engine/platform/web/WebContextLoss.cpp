#include "engine/platform/web/WebContextLoss.h"

#include "engine/platform/gl/GLContext.h"
#include "engine/render/GLContextLoss.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>

namespace eng::web {
namespace {

// A browser that has not restored by then is not going to.
constexpr double kRestoreWaitMs = 5000;

struct Watch {
    GLContext* context = nullptr;
    bool lost = false;
    bool failed = false;
    bool restoreAsked = false; // the driver's loss: restore it ourselves
    bool loopPaused = false;   // the driver's loop waits for the restore
    double lostAtMs = 0;
};

Watch g_watch;

void resumeLoop(void* = nullptr) {
    if (!g_watch.loopPaused) return;
    g_watch.loopPaused = false;
    emscripten_resume_main_loop();
}

void markLost() {
    if (!g_watch.lost) g_watch.lostAtMs = emscripten_get_now();
    g_watch.lost = true;
    gl::contextLost();
}

EM_BOOL onLost(int, const void*, void*) {
    markLost();
    if (g_watch.restoreAsked) {
        g_watch.restoreAsked = false;
        // restoreContext is refused until the loss has been reported.
        EM_ASM({
            setTimeout(
                function() {
                    if (Module.lsLoseContext) Module.lsLoseContext.restoreContext();
                },
                33);
        });
    }
    return EM_TRUE;
}

EM_BOOL onRestored(int, const void*, void*) {
    const double start = emscripten_get_now();
    // Emscripten enables the context's extensions once, at its creation; a
    // restored context has lost them.
    EM_ASM({
        var c = GL.currentContext;
        if (c) {
            c.initExtensionsDone = false;
            GL.initExtensions(c);
        }
    });
    const bool ok = g_watch.context && g_watch.context->makeCurrent() && gl::contextRestored();
    g_watch.lost = false;
    g_watch.failed = !ok;
    if (!ok) std::cerr << "the GL context came back but could not be restored" << std::endl;
    EM_ASM(
        {
            Module.contextRestores = (Module.contextRestores || 0) + 1;
            Module.contextRestoreMs = $0;
        },
        emscripten_get_now() - start);
    resumeLoop();
    return EM_TRUE;
}

} // namespace

void watchContextLoss(GLContext& context) {
    g_watch.context = &context;
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_FALSE, onLost);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_FALSE, onRestored);
}

bool contextLost() { return g_watch.lost; }

bool restoreFailed() {
    return g_watch.failed || (g_watch.lost && emscripten_get_now() - g_watch.lostAtMs > kRestoreWaitMs);
}

void pauseUntilRestored() {
    if (g_watch.loopPaused) return;
    g_watch.loopPaused = true;
    emscripten_pause_main_loop();
    // Woken then even without a restore, to say so.
    emscripten_async_call(resumeLoop, nullptr, static_cast<int>(kRestoreWaitMs) + 100);
}

bool loseContextNow() {
    const bool lost = EM_ASM_INT({
        var lose = Module.ctx && Module.ctx.getExtension('WEBGL_lose_context');
        if (!lose) return 0;
        // A lost context offers no extensions: this one is kept for the restore.
        Module.lsLoseContext = lose;
        lose.loseContext();
        return 1;
    });
    if (!lost) return false;
    // The context is gone now; the browser reports it in a later task.
    g_watch.restoreAsked = true;
    markLost();
    return true;
}

} // namespace eng::web
