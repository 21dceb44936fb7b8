/*
 * Draws a sprite frame as up to nine quads whose corners keep their size while the rest stretches.
 * Changing the frame, the cap insets or the content size calls relayout, which recomputes pieces_;
 * draw then only transforms those pieces, maps them to texture coordinates and sends them to the
 * renderer in one call. Without a frame nothing is drawn.
 */
#include "engine/render/nineslice/Scale9Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create() {
    return createWithInit(new Scale9Sprite(), [](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets) {
    Texture2D* texture = TextureCache::instance().addImage(fileName);
    if (!texture) return nullptr;
    // The frame spans the whole texture, measured in design points like the insets.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize()));
    if (!frame) return nullptr;
    Scale9Sprite* sprite = createWithSpriteFrame(frame, capInsets);
    if (sprite) sprite->imageName_ = fileName;
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    return createWithInit(new Scale9Sprite(),
                          [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName), capInsets);
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !init()) return false;
    // Set before the frame, because setSpriteFrame lays the pieces out with them.
    capInsets_ = capInsets;
    setSpriteFrame(frame);
    Node::setContentSize(getOriginalSize());
    // The layout made inside setSpriteFrame used the size from before the line above, so it is
    // made again.
    relayout();
    return true;
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    frame_ = frame;
    // A frame without a name leaves the earlier image name in place.
    if (!frame->getName().empty()) imageName_ = frame->getName();
    // The content size stays as it was; the new picture is stretched to it.
    relayout();
    return true;
}

void Scale9Sprite::setContentSize(Size size) {
    Node::setContentSize(size);
    relayout();
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    relayout();
}

void Scale9Sprite::relayout() { pieces_ = nineSliceLayout(getOriginalSize(), capInsets_, getContentSize()); }

// Takes a point of the picture, measured from its top-left, and needs frame_ to be set, which draw
// checks first.
Vec2 Scale9Sprite::textureCoordinate(Vec2 p) const {
    // The rectangle keeps the upright picture's size even when rotated. For a 40 x 20 picture
    // stored rotated at (100, 50), point (0, 0) maps to (120, 50) and point (40, 20) to (100, 90).
    const Rect& r = frame_->getRect();
    const Size tex = frame_->getTexture()->getContentSize();
    // A rotated frame is stored turned 90° clockwise: the picture's top-left is the region's top-right.
    const Vec2 inTexture = frame_->isRotated() ? Vec2(r.origin.x + r.size.height - p.y, r.origin.y + p.x)
                                               : Vec2(r.origin.x + p.x, r.origin.y + p.y);
    return Vec2(tex.width > 0 ? inTexture.x / tex.width : 0, tex.height > 0 ? inTexture.y / tex.height : 0);
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& worldTransform) {
    if (!frame_ || !frame_->getTexture() || getDisplayedOpacity() == 0) return;
    const std::uint8_t alpha = getDisplayedOpacity();
    const Color3B c = getDisplayedColor();
    // Adding 127 rounds to the nearest value: 3 at alpha 128 is about 1.5 and becomes 2, where
    // plain division would give 1.
    auto premultiply = [alpha](std::uint8_t v) { return static_cast<std::uint8_t>((v * alpha + 127) / 255); };
    const Color4B colour{premultiply(c.r), premultiply(c.g), premultiply(c.b), alpha};

    quads_.clear();
    for (const NineSlicePiece& piece : pieces_) {
        const Rect& d = piece.destination;
        const Rect& s = piece.source;
        // Pieces without area are skipped: when the width is too small for both caps, the middle
        // column is 0 wide and its three pieces drop out.
        if (d.size.width <= 0 || d.size.height <= 0 || s.size.width <= 0 || s.size.height <= 0) continue;
        auto corner = [&](float x, float y, Vec2 sourcePoint) {
            const Vec2 p = worldTransform.apply(Vec2(x, y));
            const Vec2 uv = textureCoordinate(sourcePoint);
            return Vertex{p.x, p.y, colour, uv.x, uv.y};
        };
        // Destination bottom is the source's bottom edge (larger y from the top).
        quads_.push_back({corner(d.minX(), d.minY(), Vec2(s.minX(), s.maxY())),
                          corner(d.maxX(), d.minY(), Vec2(s.maxX(), s.maxY())),
                          corner(d.minX(), d.maxY(), Vec2(s.minX(), s.minY())),
                          corner(d.maxX(), d.maxY(), Vec2(s.maxX(), s.minY()))});
    }
    if (!quads_.empty()) renderer.drawQuads(frame_->getTexture(), quads_.data(), quads_.size(), blend_);
}

} // namespace eng
