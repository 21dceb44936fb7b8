#include "engine/render/text/FontAtlas.h"

#include "engine/base/ContentScale.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kPointsPerPixel = 1.0f / static_cast<float>(kContentScale);
constexpr int kMaxPixelSize = 512;
}

std::shared_ptr<FontAtlas> FontAtlas::shared() {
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
        if (bitmap->width > 0 && bitmap->height > 0) {
            if (auto slot = atlas_.insert(bitmap->width, bitmap->height, bitmap->coverage.data())) {
                m.slot = *slot;
                m.bounds = Rect(bitmap->bearingX * kPointsPerPixel, (bitmap->bearingY - bitmap->height) * kPointsPerPixel,
                                bitmap->width * kPointsPerPixel, bitmap->height * kPointsPerPixel);
            }
        }
    }
    glyphs_.emplace(key, m);
    return m;
}

Texture2D* FontAtlas::texture(Renderer& renderer) {
    // A texture made while there was no GL context holds no pixels: make it again once there is one.
    const bool stale = texture_ && texture_->name() == 0 && gl::isContextCurrent();
    if (texture_ && !stale && uploadedGeneration_ == atlas_.generation()) return texture_.get();
    renderer.flush();
    if (texture_ && !stale && texture_->getPixelsWide() == atlas_.width() && texture_->getPixelsHigh() == atlas_.height()) {
        texture_->updateRegion(0, 0, atlas_.width(), atlas_.height(), atlas_.pixels().data());
    } else {
        texture_ = Texture2D::createWithPremultipliedRGBA(atlas_.pixels().data(), atlas_.width(), atlas_.height());
    }
    uploadedGeneration_ = atlas_.generation();
    return texture_.get();
}

FontGlyphSource::FontGlyphSource(FontSet fonts, float pointSize, FontAtlas& atlas)
    : fonts_(std::move(fonts)), atlas_(atlas) {
    const float px = std::isfinite(pointSize) ? std::round(pointSize * kContentScale) : 0.0f;
    pixelSize_ = px < 1 ? 1 : px > kMaxPixelSize ? kMaxPixelSize : static_cast<int>(px);
}

GlyphMetrics FontGlyphSource::glyph(char32_t codePoint) {
    if (!fonts_.primary) return {};
    if (codePoint == U'\t') codePoint = U' ';
    if (codePoint < 0x20 || codePoint == 0x7F) return {}; // control characters take no room
    const std::shared_ptr<FontFace>* face = &fonts_.primary;
    unsigned index = fonts_.primary->glyphIndex(codePoint);
    if (index == 0 && fonts_.fallback) {
        if (const unsigned other = fonts_.fallback->glyphIndex(codePoint)) {
            face = &fonts_.fallback;
            index = other;
        }
    }
    return atlas_.glyph(*face, index, pixelSize_); // index 0 draws the font's missing-glyph box
}

LineMetrics FontGlyphSource::lineMetrics() {
    if (!fonts_.primary) return {};
    LineMetrics m = fonts_.primary->lineMetrics(pixelSize_);
    m.ascender *= kPointsPerPixel;
    m.descender *= kPointsPerPixel;
    m.lineHeight *= kPointsPerPixel;
    return m;
}

float FontGlyphSource::kerning(const GlyphMetrics& left, const GlyphMetrics& right) {
    if (!left.font || left.font != right.font) return 0;
    return left.font->kerning(left.index, right.index, pixelSize_) * kPointsPerPixel;
}

} // namespace eng
