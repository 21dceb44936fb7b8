/*
 * Picks a way to draw without a display: the EGL pbuffer first, and SDL's offscreen driver only
 * when that returns null.
 */
#include "engine/platform/gl/EglPbufferContext.h"
#include "engine/platform/gl/GLContext.h"

#include <SDL2/SDL.h>

namespace eng {

namespace {

// Fallback: a hidden window of SDL's offscreen driver (EGL underneath).
class SdlOffscreenContext : public GLContext {
public:
    ~SdlOffscreenContext() override { window_.reset(); }
    bool open(int w, int h) {
        // SDL reads the hint when its video subsystem starts, so it must be set before create.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        window_ = WindowGLContext::create("offscreen", w, h);
        return window_ != nullptr;
    }
    // This and the calls below need window_, which holds because the factory hands out the object
    // only after open succeeded.
    bool makeCurrent() override { return window_->makeCurrent(); }
    void swapBuffers() override { window_->swapBuffers(); }
    Size drawableSize() const override { return window_->drawableSize(); }

private:
    std::unique_ptr<WindowGLContext> window_;
};

} // namespace

std::unique_ptr<GLContext> createHeadlessGLContext(int widthPixels, int heightPixels) {
    if (auto egl = createEglPbufferContext(widthPixels, heightPixels)) return egl;
    auto sdl = std::make_unique<SdlOffscreenContext>();
    if (!sdl->open(widthPixels, heightPixels)) return nullptr;
    return sdl;
}

} // namespace eng
