/*
 * Provides an OpenGL ES 2 context that draws into an off-screen EGL buffer, so no window is
 * needed. The factory checks the size and calls open, which gets the display, configuration,
 * surface and context in turn and makes the context current. If a step fails, the destructor
 * releases whatever exists by then. Changes of the current context are passed on to
 * gl::setContextCurrent, so the rest of the engine can know whether GL calls have a context. In a
 * browser build the factory always returns null.
 */
#include "engine/platform/gl/EglPbufferContext.h"

#include "engine/render/GLContextPresence.h"

// A browser page has no surfaceless EGL: there the canvas is the only view.
#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
#include <EGL/eglext.h>
#endif

namespace eng {
#ifndef __EMSCRIPTEN__

namespace {

class EglPbufferContext : public GLContext {
public:
    ~EglPbufferContext() override {
        // Without an initialized display nothing else was created.
        if (display_ == EGL_NO_DISPLAY) return;
        // EGL puts off destroying a context that is still current, so it is released first. The
        // flag is cleared only in this case, as another context may be the current one.
        if (eglGetCurrentContext() == context_) {
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            gl::setContextCurrent(false);
        }
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        // The display is shared per process by EGL; terminating it would
        // pull it from under any other context still alive.
    }

    bool open(int w, int h) {
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY) return false;
        EGLint major = 0, minor = 0;
        if (!eglInitialize(display_, &major, &minor)) {
            // Tells the destructor that there is nothing to release on this display.
            display_ = EGL_NO_DISPLAY;
            return false;
        }
        const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES2_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_ALPHA_SIZE,
                                        8,
                                        EGL_STENCIL_SIZE,
                                        8,
                                        EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // EGL reports success even when no configuration matches, so the count has to be checked
        // too.
        if (!eglChooseConfig(display_, configAttribs, &config, 1, &count) || count < 1) return false;
        const EGLint surfaceAttribs[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, surfaceAttribs);
        if (surface_ == EGL_NO_SURFACE) return false;
        // Selects the API that eglCreateContext uses on this thread, so it must come before that
        // call.
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
        const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttribs);
        if (context_ == EGL_NO_CONTEXT) return false;
        // A pbuffer keeps the size it was created with, so the size is stored once and never asked
        // for again.
        size_ = Size(static_cast<float>(w), static_cast<float>(h));
        return makeCurrent();
    }

    // On failure the flag is cleared as well, so it does not claim a usable context.
    bool makeCurrent() override {
        const bool ok = eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
        gl::setContextCurrent(ok);
        return ok;
    }
    // EGL defines this as having no effect on a pbuffer; the picture stays there to be read back.
    void swapBuffers() override { eglSwapBuffers(display_, surface_); }
    Size drawableSize() const override { return size_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    Size size_;
};

} // namespace

std::unique_ptr<GLContext> createEglPbufferContext(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return nullptr;
    auto ctx = std::make_unique<EglPbufferContext>();
    if (!ctx->open(widthPixels, heightPixels)) return nullptr;
    return ctx;
}

#else
std::unique_ptr<GLContext> createEglPbufferContext(int, int) { return nullptr; }
#endif
} // namespace eng
