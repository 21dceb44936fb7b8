#pragma once

namespace eng {

class Renderer;

// Attaches the renderer to the director: each frame draws the running
// scene through it, and purging unused textures drops unused frames and
// then unused textures. Pass null to detach.
void attachRendererToDirector(Renderer* renderer);

} // namespace eng
