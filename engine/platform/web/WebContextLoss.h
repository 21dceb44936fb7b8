#pragma once

namespace eng {

class GLContext;

namespace web {

// Follows the canvas's webglcontextlost and webglcontextrestored from now
// on: the engine forgets its GL objects on the first (its default is
// prevented, so that the browser gives the context back) and makes them
// again on the second, with context made current.
void watchContextLoss(GLContext& context);

// Between a loss and its restore: no frame may be drawn.
bool contextLost();

// The last restore failed (no context, or the shaders would not build), or
// the browser has not given the context back within a few seconds.
bool restoreFailed();

// Pauses the browser's main loop until the restore (a driver's timers would
// spin meanwhile), or until restoreFailed says the wait is over.
void pauseUntilRestored();

// The driver's `context lose`: the canvas loses its context through
// WEBGL_lose_context at once and asks for it back two frames after the
// loss is reported. False when the extension is missing.
bool loseContextNow();

} // namespace web
} // namespace eng
