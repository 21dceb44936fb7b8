#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"

#include <map>
#include <memory>
#include <tuple>

namespace eng {

class Renderer;

// Every glyph any live label uses, rasterised once into one atlas. Labels
// share it through shared(); it goes away with the last of them.
class FontAtlas {
public:
    static std::shared_ptr<FontAtlas> shared();

    // Metrics in design points (pixels ÷ the content scale). A glyph that
    // does not fit the atlas keeps its advance but is not drawn.
    GlyphMetrics glyph(const std::shared_ptr<FontFace>& face, unsigned index, int pixelSize);

    const GlyphAtlas& pixels() const { return atlas_; }

    // The atlas as a texture, brought up to date first. What the renderer
    // has queued is sent before the texture changes, so that no queued quad
    // refers to a replaced texture.
    Texture2D* texture(Renderer& renderer);

private:
    using Key = std::tuple<const FontFace*, unsigned, int>;
    GlyphAtlas atlas_;
    RefPtr<Texture2D> texture_;
    unsigned uploadedGeneration_ = 0;
    std::map<Key, GlyphMetrics> glyphs_;
    // Keeps every face the keys point at alive, so no other face can take its address.
    std::map<const FontFace*, std::shared_ptr<FontFace>> faces_;
};

} // namespace eng
