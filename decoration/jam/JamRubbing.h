#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class RenderTexture;
class Sprite;
} // namespace eng

// Jam rubbed onto food. The food's plain look lies on top in a render
// target; the chosen jam's picture lies under it, and every finger
// movement erases a brush-shaped hole in the top picture, so the jam shows
// where the child has rubbed. Choosing another jam first fixes what shows
// into the top picture, so jams layer one over the other.
//
// The scene owns the pictures under the top one and tells this piece how
// to draw them (fixShowing); the top picture goes wherever the scene puts it.
class JamRubbing {
public:
    JamRubbing() = default;
    JamRubbing(const JamRubbing&) = delete;
    JamRubbing& operator=(const JamRubbing&) = delete;

    // The brush (erasing, at `brushScale`) and the 320 × 480 top target at
    // the box's centre, nobody's child yet. The scratch target of the same
    // size is made when first needed.
    bool init(const char* brushFile, float brushScale);

    // One step of rubbing at a window point: a hole in the top picture
    // under the brush while the brush is on.
    void rubAt(eng::Vec2 windowPoint);

    // Fixes what shows now into the top picture: the scratch target is
    // cleared, `drawUnder` draws into it what lies under the top picture,
    // the top picture is drawn over that, and the top picture becomes the
    // result. Spaces: the top picture's own (0..320, 0..480).
    void fixShowing(const std::function<void(eng::RenderTexture& scratch)>& drawUnder);
    // Both targets transparent.
    void clearTargets();

    eng::RenderTexture* top() const { return jamTopRenderTexture.get(); }
    eng::RenderTexture* scratch() const { return jamScratchRenderTexture.get(); } // null before the first fix
    eng::Sprite* brush() const { return jamBrush.get(); }

    std::optional<std::string> jamFile;         // the jam now under the top picture
    std::optional<std::string> previousJamFile; // taken when that jam went under it
    bool jamBrushEnabled = false;

    static constexpr float kTargetWidth = 320, kTargetHeight = 480;

private:
    eng::RenderTexture* madeScratch();

    eng::RefPtr<eng::Sprite> jamBrush;
    eng::RefPtr<eng::RenderTexture> jamTopRenderTexture;     // also in the scene graph
    eng::RefPtr<eng::RenderTexture> jamScratchRenderTexture; // never in the scene graph
};
