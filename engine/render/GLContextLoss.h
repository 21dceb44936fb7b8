#pragma once

#include <cstddef>

namespace eng::gl {

// The platform took the GL context away (an Android surface destroyed, a
// browser's webglcontextlost, the driver's `context lose`), usually before
// telling anyone: every GL name the engine holds is forgotten, never used
// or deleted, and no GL call is made. Frames must not be drawn until
// contextRestored. Calling it twice is harmless.
void contextLost();

// A new context is current (on the thread that draws): the renderer's
// shaders and buffers, every texture (from its file, its kept pixels or
// its remade atlas page) and every render target with what it held are
// made again in it, in place, so that every node and pointer stays valid.
// Pictures decoded again upload as the next frames begin, or when first
// drawn; render targets are drawn again now. False when there is no
// current context or the shaders would not build.
bool contextRestored();

// What the engine keeps at all times to restore: kept pixels of textures
// made at run time and the render targets' journals (bytes).
std::size_t restoreKeptBytes();

} // namespace eng::gl
