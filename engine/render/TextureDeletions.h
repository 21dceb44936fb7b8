#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

// Gives the GL storage of a large texture back as a later frame begins
// when the frame that let go of it has already deleted one at once.
// Freeing a few megabytes costs a software driver most of a millisecond a
// texture, and the frame that lets go of a scene's pictures is the one
// that builds the next scene.
namespace TextureDeletions {

// While deferring is on, textures this large or larger beyond the first
// kAtOnce a frame are queued. One at once keeps what a frame spends
// deleting under a millisecond and frees memory for what it goes on to load.
constexpr std::size_t kLargeBytes = 1 << 20;
constexpr int kAtOnce = 1;

// On while a renderer draws frames; turning it off deletes what is queued.
void setDeferred(bool deferred);
// Deletes a texture name of the current context now, or queues a large one
// when the frame has deleted its share at once.
void deleteTexture(std::uint32_t name, std::size_t bytes);
// As a frame begins: deletes what earlier frames queued, for about
// budgetMs (at least one), and starts the frame's share of deleting at
// once. Names of a context gone since are only dropped.
void deleteQueued(double budgetMs);
// GL bytes of the queued names (no longer in Texture2D::liveBytes).
std::size_t queuedBytes();

} // namespace TextureDeletions

} // namespace eng
