#include "engine/render/GLContextLoss.h"

#include "engine/render/GLContextPresence.h"
#include "engine/render/RenderTargetSpares.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureDeletions.h"

namespace eng::gl {

void contextLost() {
    // Names made from now on belong to the next context.
    setContextCurrent(false);
    if (Renderer* r = Renderer::live()) r->forgetContext();
    Texture2D::forgetContextOfAll();
    RenderTexture::forgetContextOfAll();
    // Spares are storage, nothing more: made again as they are wanted.
    RenderTargetSpares::clear();
    // Queued deletions name the old context: turning deferral off drops them.
    TextureDeletions::setDeferred(false);
    TextureDeletions::setDeferred(Renderer::live() != nullptr);
}

bool contextRestored() {
    if (!isContextCurrent()) return false;
    Renderer* r = Renderer::live();
    const bool built = !r || r->restoreContext();
    Texture2D::restoreAll();
    TextureCache::instance().uploadRestored();
    if (r) RenderTexture::restoreAll();
    return built;
}

std::size_t restoreKeptBytes() { return Texture2D::keptBytes() + RenderTexture::keptBytes(); }

} // namespace eng::gl
