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
    jamScratchRenderTexture = centredTarget();
    return jamTopRenderTexture && jamScratchRenderTexture;
}

void JamRubbing::rubAt(Vec2 windowPoint) {
    if (!jamBrushEnabled || !jamBrush || !jamTopRenderTexture) return;
    // The target's own space is the one its drawings are placed in.
    jamBrush->setPosition(jamTopRenderTexture->convertToNodeSpace(windowPoint));
    jamTopRenderTexture->drawNode(jamBrush.get());
}

void JamRubbing::fixShowing(const std::function<void(RenderTexture&)>& drawUnder) {
    RenderTexture* top = jamTopRenderTexture.get();
    RenderTexture* scratch = jamScratchRenderTexture.get();
    if (!top || !scratch) return;
    scratch->clear(0, 0, 0, 0);
    scratch->begin();
    if (drawUnder) drawUnder(*scratch);
    scratch->drawNode(top);
    scratch->end();
    top->clear(0, 0, 0, 0);
    top->drawNode(scratch);
}

void JamRubbing::clearTargets() {
    if (jamTopRenderTexture) jamTopRenderTexture->clear(0, 0, 0, 0);
    if (jamScratchRenderTexture) jamScratchRenderTexture->clear(0, 0, 0, 0);
}
