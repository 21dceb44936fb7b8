#include "decoration/jam/JamRubbing.h"

#include "engine/render/BlendFunc.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

using namespace eng;

namespace {
RenderTexture* centredTarget() {
    RenderTexture* t = RenderTexture::create(JamRubbing::kTargetWidth, JamRubbing::kTargetHeight);
    if (t) t->setPosition(JamRubbing::kTargetWidth / 2, JamRubbing::kTargetHeight / 2);
    return t;
}
} // namespace

bool JamRubbing::init(const char* brushFile, float brushScale) {
    // A missing brush picture only means that rubbing shows nothing.
    jamBrush = brushFile ? Sprite::create(brushFile) : nullptr;
    if (jamBrush) {
        jamBrush->setBlendFunc(kBlendErase);
        jamBrush->setScale(brushScale);
    }
    jamTopRenderTexture = centredTarget();
    return jamTopRenderTexture.get() != nullptr;
}

RenderTexture* JamRubbing::madeScratch() {
    // Made on the first fix: a new target's storage is costly, and most
    // visits rub one jam only, so the scene's build is spared it.
    if (!jamScratchRenderTexture) jamScratchRenderTexture = centredTarget();
    return jamScratchRenderTexture.get();
}

void JamRubbing::rubAt(Vec2 windowPoint) {
    if (!jamBrushEnabled || !jamBrush || !jamTopRenderTexture) return;
    // The target's own space is the one its drawings are placed in.
    jamBrush->setPosition(jamTopRenderTexture->convertToNodeSpace(windowPoint));
    jamTopRenderTexture->drawNode(jamBrush.get());
}

void JamRubbing::fixShowing(const std::function<void(RenderTexture&)>& drawUnder) {
    RenderTexture* top = jamTopRenderTexture.get();
    RenderTexture* under = top ? madeScratch() : nullptr;
    if (!under) return;
    under->clear(0, 0, 0, 0);
    under->begin();
    if (drawUnder) drawUnder(*under);
    under->drawNode(top);
    under->end();
    top->clear(0, 0, 0, 0);
    top->drawNode(under);
}

void JamRubbing::clearTargets() {
    if (jamTopRenderTexture) jamTopRenderTexture->clear(0, 0, 0, 0);
    if (jamScratchRenderTexture) jamScratchRenderTexture->clear(0, 0, 0, 0);
}
