/*
 * Opens an SDL window with an OpenGL ES 2 context and ties their lifetimes together. create starts
 * SDL video if needed, sets the attributes, then makes the window and the context; a failure on
 * the way returns null and the destructor undoes the finished steps. Like the pbuffer context, it
 * keeps gl::setContextCurrent in step with what is current.
 */
#include "engine/platform/gl/GLContext.h"

#include "engine/render/GLContextPresence.h"

#include <SDL2/SDL.h>

namespace eng {

namespace {
// SDL applies these attributes to windows and contexts created afterwards, so this must run before
// SDL_CreateWindow.
void requestGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
} // namespace

std::unique_ptr<WindowGLContext> WindowGLContext::create(const std::string& title, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    std::unique_ptr<WindowGLContext> ctx(new WindowGLContext());
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        // Remembered so that the destructor stops the video subsystem only if this object started
        // it.
        ctx->ownsVideo_ = true;
    }
    requestGles2();
    ctx->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!ctx->window_) return nullptr;
    ctx->context_ = SDL_GL_CreateContext(ctx->window_);
    if (!ctx->context_ || !ctx->makeCurrent()) return nullptr;
    return ctx;
}

// Undoes create in reverse order: the context, its window, then the video subsystem.
WindowGLContext::~WindowGLContext() {
    if (context_) {
        if (SDL_GL_GetCurrentContext() == context_) gl::setContextCurrent(false);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowGLContext::makeCurrent() {
    const bool ok = SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) == 0;
    gl::setContextCurrent(ok);
    return ok;
}

void WindowGLContext::swapBuffers() { SDL_GL_SwapWindow(window_); }

// In pixels, which can exceed the window's own size: on a display scaled by 2, an 800 x 600 window
// gives 1600 x 1200.
Size WindowGLContext::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

// The swap interval belongs to the current context, so this one must be current when it is called.
void WindowGLContext::setVSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

} // namespace eng
