/*
 * Lays out a string with a named font and draws it as textured quads. Every setter that changes
 * the text, font or box stores the value and calls relayout, which rebuilds the layout and the
 * content size; draw only reads that result. The layout keeps atlas slots in pixels, and draw
 * turns them into texture coordinates each time, because the atlas may have grown since.
 */
#include "engine/render/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/Utf8.h"

#include <cmath>

namespace eng {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlign::Left, TextVAlign::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextHAlign hAlign, TextVAlign vAlign) {
    return createWithInit(
        new Label(), [&](Label* l) { return l->initWithString(text, fontName, fontSize, dimensions, hAlign, vAlign); });
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextHAlign hAlign, TextVAlign vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The atlas must be set before relayout, which dereferences it.
    atlas_ = FontAtlas::shared();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = std::isfinite(fontSize) && fontSize > 0 ? fontSize : 12;
    box_ = {dimensions, hAlign, vAlign};
    relayout();
    return true;
}

void Label::relayout() {
    // Fonts are resolved anew at each layout, so a label picks up a reset font library the next
    // time it is laid out.
    FontGlyphSource source(FontLibrary::instance().fontsFor(fontName_), fontSize_, *atlas_);
    const std::vector<char32_t> codePoints = decodeUtf8(text_);
    layout_ = layoutText(std::u32string_view(codePoints.data(), codePoints.size()), source, box_);
    setContentSize(layout_.size);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontName(const std::string& name) {
    if (name == fontName_) return;
    fontName_ = name;
    relayout();
}

void Label::setFontSize(float size) {
    // An unusable size leaves the current one in place, whereas initWithString replaces it with
    // 12. The negated test also catches NaN.
    if (!(std::isfinite(size) && size > 0) || size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == box_.dimensions) return;
    box_.dimensions = dimensions;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlign a) {
    if (a == box_.hAlign) return;
    box_.hAlign = a;
    relayout();
}

void Label::setVerticalAlignment(TextVAlign a) {
    if (a == box_.vAlign) return;
    box_.vAlign = a;
    relayout();
}

void Label::draw(Renderer& renderer, const Affine& worldTransform) {
    if (layout_.glyphs.empty() || getDisplayedOpacity() == 0) return;
    // Comes before the size is read and the quads are built: it brings the texture up to date, and
    // the coordinates below must match that size.
    Texture2D* texture = atlas_->texture(renderer);
    if (!texture) return;
    const float texW = static_cast<float>(atlas_->pixels().width());
    const float texH = static_cast<float>(atlas_->pixels().height());
    const std::uint8_t alpha = getDisplayedOpacity();
    const Color3B c = getDisplayedColor();
    // The atlas holds premultiplied white, so the tint has to be premultiplied too. Adding 127
    // rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    auto premultiply = [alpha](std::uint8_t v) { return static_cast<std::uint8_t>((v * alpha + 127) / 255); };
    const Color4B colour{premultiply(c.r), premultiply(c.g), premultiply(c.b), alpha};

    quads_.clear();
    quads_.reserve(layout_.glyphs.size());
    for (const PlacedGlyph& g : layout_.glyphs) {
        // A slot at x 64, 16 wide, in an atlas 256 wide spans u 0.25 to 0.3125.
        const float u0 = g.slot.x / texW, u1 = (g.slot.x + g.slot.width) / texW;
        const float v0 = g.slot.y / texH, v1 = (g.slot.y + g.slot.height) / texH;
        auto corner = [&](float x, float y, float u, float v) {
            const Vec2 p = worldTransform.apply(Vec2(x, y));
            return Vertex{p.x, p.y, colour, u, v};
        };
        const Rect& r = g.quad;
        // The label's y axis points up while atlas rows run down, so the lower edge of the quad
        // takes v1, the bottom of the slot.
        quads_.push_back({corner(r.minX(), r.minY(), u0, v1), corner(r.maxX(), r.minY(), u1, v1),
                          corner(r.minX(), r.maxY(), u0, v0), corner(r.maxX(), r.maxY(), u1, v0)});
    }
    renderer.drawQuads(texture, quads_.data(), quads_.size(), blend_);
}

} // namespace eng
