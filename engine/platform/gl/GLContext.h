#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

// An OpenGL ES 2.0 context with a default framebuffer (RGBA8 + 8-bit
// stencil) that the renderer draws into.
class GLContext {
public:
    virtual ~GLContext() = default;
    virtual bool makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    // The default framebuffer's size in pixels.
    virtual Size drawableSize() const = 0;
};

// No display needed: an EGL pbuffer on Mesa's surfaceless platform, or,
// when that is missing, a hidden window of SDL's offscreen video driver.
// Null when neither works.
std::unique_ptr<GLContext> createHeadlessGLContext(int widthPixels, int heightPixels);

// A resizable desktop window with a GLES2 context. SDL's video subsystem
// is started if needed; the window's events are the caller's to pump.
class WindowGLContext : public GLContext {
public:
    static std::unique_ptr<WindowGLContext> create(const std::string& title, int widthPixels, int heightPixels);
    ~WindowGLContext() override;

    bool makeCurrent() override;
    void swapBuffers() override;
    Size drawableSize() const override;
    SDL_Window* window() const { return window_; }
    void setVSync(bool on);

private:
    WindowGLContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    bool ownsVideo_ = false;
};

} // namespace eng
