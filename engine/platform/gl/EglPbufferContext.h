#pragma once

#include "engine/platform/gl/GLContext.h"

namespace eng {

// Surfaceless EGL display with a pbuffer as the default framebuffer.
std::unique_ptr<GLContext> createEglPbufferContext(int widthPixels, int heightPixels);

} // namespace eng
