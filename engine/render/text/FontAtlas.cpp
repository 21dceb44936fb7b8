/*
 * Collects glyph images in one sheet of pixels in memory and mirrors that sheet in a texture.
 * glyph renders and places a glyph the first time it is asked for and answers from its cache
 * afterwards; texture uploads when the sheet's generation has moved on. Ask for the glyphs before
 * the texture, so that one upload covers them.
 */
#include "engine/render/text/FontAtlas.h"

#include "engine/base/ContentScale.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
constexpr float kPointsPerPixel = 1.0f / static_cast<float>(kContentScale);
}

std::shared_ptr<FontAtlas> FontAtlas::shared() {
    // Holds no ownership: the atlas goes away with its last user, and the next call makes a new
    // one.
    static std::weak_ptr<FontAtlas> current;
    auto atlas = current.lock();
    if (!atlas) {
        atlas = std::make_shared<FontAtlas>();
        current = atlas;
    }
    return atlas;
}

GlyphMetrics FontAtlas::glyph(const std::shared_ptr<FontFace>& face, unsigned index, int pixelSize) {
    if (!face) return {};
    const Key key{face.get(), index, pixelSize};
    const auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    faces_.emplace(face.get(), face);

    GlyphMetrics m;
    m.font = face.get();
    m.index = index;
    if (auto bitmap = face->renderGlyph(index, pixelSize)) {
        m.advance = bitmap->advance * kPointsPerPixel;
        // A glyph without pixels, such as a space, keeps its advance but takes no room in the
        // sheet.
        if (bitmap->width > 0 && bitmap->height > 0) {
            if (auto slot = atlas_.insert(bitmap->width, bitmap->height, bitmap->coverage.data())) {
                m.slot = *slot;
                m.bounds =
                    Rect(bitmap->bearingX * kPointsPerPixel, (bitmap->bearingY - bitmap->height) * kPointsPerPixel,
                         bitmap->width * kPointsPerPixel, bitmap->height * kPointsPerPixel);
            }
        }
    }
    // Glyphs that failed to render or did not fit are stored as well, so they are not tried again.
    glyphs_.emplace(key, m);
    return m;
}

Texture2D* FontAtlas::texture(Renderer& renderer) {
    // A texture made while there was no GL context holds no pixels: make it again once there is one.
    const bool stale = texture_ && texture_->name() == 0 && gl::isContextCurrent();
    if (texture_ && !stale && uploadedGeneration_ == atlas_.generation()) return texture_.get();
    // Comes before the pixels change, so quads already queued are drawn with the texture they were
    // built for.
    renderer.flush();
    if (texture_ && !stale && texture_->getPixelsWide() == atlas_.width() &&
        texture_->getPixelsHigh() == atlas_.height()) {
        texture_->updateRegion(0, 0, atlas_.width(), atlas_.height(), atlas_.pixels().data());
    } else {
        // This replaces the texture object, so a pointer from an earlier call should not be kept.
        texture_ = Texture2D::createWithPremultipliedRGBA(atlas_.pixels().data(), atlas_.width(), atlas_.height());
    }
    uploadedGeneration_ = atlas_.generation();
    return texture_.get();
}

} // namespace eng
