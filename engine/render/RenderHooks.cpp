#include "engine/render/RenderHooks.h"

#include "engine/director/Director.h"
#include "engine/render/RenderTargetSpares.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace eng {

void attachRendererToDirector(Renderer* renderer) {
    Director& d = Director::instance();
    d.setRenderer(renderer);
    // Spares belong to the renderer's context.
    RenderTargetSpares::clear();
    if (!renderer) {
        d.setDrawHook({});
        return;
    }
    d.setDrawHook([](Renderer& r, Scene& scene) {
        RenderTargetSpares::beforeFrame(&scene);
        r.renderFrame(&scene);
        RenderTargetSpares::afterFrame(&scene);
    });
    d.setPurgeUnusedTextures([] {
        // Frames hold their atlas: drop them first so the atlas becomes unused.
        SpriteFrameCache::instance().removeUnusedSpriteFrames();
        TextureCache::instance().removeUnusedTextures();
    });
}

} // namespace eng
