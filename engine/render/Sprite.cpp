/*
 * Shows a rectangle of a texture as one quad. Every factory except the plain create ends in
 * initWithTexture; after that the setters change texture, rectangle, flips or frame and only mark
 * the quad dirty. The real work waits for drawing: draw calls buildQuad, which has updateLocalQuad
 * rebuild the corners in local space when they are dirty, then applies the world transform and the
 * current colour and opacity. The sprite holds one reference each on its texture and its frame and
 * gives both back when destroyed.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace eng {

// --- factories

Sprite* Sprite::create() {
    return createWithInit(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& fileName) {
    return createWithInit(new Sprite(), [&](Sprite* s) { return s->initWithFile(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    // Loaded before a sprite is made, so a failed load returns null without creating one.
    Texture2D* texture = TextureCache::instance().addImage(fileName);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // Checked here because getContentSize is called on the texture before any init could refuse
    // it.
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWithInit(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithInit(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithInit(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

// --- initialisation

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTextureRect(Rect());
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The texture goes first: on a new sprite setTexture selects the whole picture, and the next
    // call narrows that to rect. In the other order rect would be overwritten.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // initWithTexture took the region as untrimmed; this adds the frame's offset and original size
    // and keeps the frame.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = TextureCache::instance().addImage(fileName);
    return texture && initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    // An unknown name gives null, which initWithSpriteFrame turns into false.
    return initWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName));
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

// --- what is shown

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    const bool hadNone = texture_ == nullptr;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    // A frame cut from another texture no longer describes the picture, so it is dropped; one from
    // the same texture stays.
    if (frame_ && (!texture || frame_->getTexture() != texture)) {
        frame_->release();
        frame_ = nullptr;
    }
    // Setting null keeps rect_, but the next texture then counts as a first one and replaces rect_
    // with its full size.
    if (hadNone && texture) setTextureRect(Rect(Vec2(), texture->getContentSize()));
    quadDirty_ = true;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    // Must come before the offset update, which reads the content size back.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
    quadDirty_ = true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retained before the old frame is released, so showing the current frame again cannot destroy
    // it halfway.
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    Texture2D* texture = frame->getTexture();
    // Swapped directly: setTexture would first select the whole picture on a sprite without a
    // texture, and would run a subclass's override.
    if (texture != texture_) {
        texture->retain();
        if (texture_) texture_->release();
        texture_ = texture;
    }
    // Must precede setTextureRect, which derives the offset position from it.
    unflippedOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(frameName);
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

// Compares values, not pointers: another frame object with the same texture, rectangle, rotation
// and offset counts as displayed. The original size is not compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame || frame->getTexture() != texture_) return false;
    return frame->getRect() == rect_ && frame->isRotated() == rotated_ && frame->getOffset() == unflippedOffset_;
}

// Builds a new, unnamed frame on each call, even while frame_ is held, so it reflects rectangle
// changes made since that frame was set.
SpriteFrame* Sprite::displayFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::create(texture_, rect_, rotated_, unflippedOffset_, getContentSize());
}

std::string Sprite::shownImageName() const {
    // frame_ stays held when setTextureRect picks another region, so its name counts only while
    // the region still matches.
    if (frame_ && !frame_->getName().empty() && isFrameDisplayed(frame_)) return frame_->getName();
    return texture_ ? texture_->getSourceName() : std::string();
}

void Sprite::setFlipX(bool f) {
    if (f == flipX_) return;
    flipX_ = f;
    updateOffsetPosition();
    quadDirty_ = true;
}

void Sprite::setFlipY(bool f) {
    if (f == flipY_) return;
    flipY_ = f;
    updateOffsetPosition();
    quadDirty_ = true;
}

// --- drawing

void Sprite::updateOffsetPosition() {
    // Turns a centre-to-centre offset into the quad's lower-left corner. Content 100 by 80,
    // rectangle 60 by 40 and offset (5, -3) give (5 + 20, -3 + 20) = (25, 17); with flipX_ the x
    // becomes -5 + 20 = 15.
    const Size content = getContentSize();
    Vec2 rel = unflippedOffset_;
    if (flipX_) rel.x = -rel.x;
    if (flipY_) rel.y = -rel.y;
    offsetPosition_ =
        Vec2(rel.x + (content.width - rect_.size.width) / 2, rel.y + (content.height - rect_.size.height) / 2);
}

void Sprite::updateLocalQuad() {
    quadDirty_ = false;
    // Cleared first, so each early return below leaves the sprite with nothing to draw.
    hasQuad_ = false;
    updateOffsetPosition();
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;

    const Size tex = texture_->getContentSize();
    if (tex.width <= 0 || tex.height <= 0) return;
    const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
    const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    Vertex& bl = local_[0];
    Vertex& br = local_[1];
    Vertex& tl = local_[2];
    Vertex& tr = local_[3];

    if (rotated_) {
        // Stored 90 degrees clockwise: the picture's width runs down the texture.
        float left = rect_.origin.x / tex.width, right = (rect_.origin.x + rect_.size.height) / tex.width;
        // A 30 by 40 picture at (10, 20) in a 100 by 100 texture covers x 10 to 50 and y 20 to 50,
        // so u runs from 0.1 to 0.5 and v from 0.2 to 0.5.
        float top = rect_.origin.y / tex.height, bottom = (rect_.origin.y + rect_.size.width) / tex.height;
        // Moving right in the sprite is moving down the texture, so a horizontal flip swaps v and
        // a vertical one swaps u.
        if (flipX_) std::swap(top, bottom);
        if (flipY_) std::swap(left, right);
        bl.x = tl.x = x1;
        br.x = tr.x = x2;
        bl.y = br.y = y1;
        tl.y = tr.y = y2;
        bl.u = left;
        bl.v = top;
        br.u = left;
        br.v = bottom;
        tl.u = right;
        tl.v = top;
        tr.u = right;
        tr.v = bottom;
        hasQuad_ = true;
        return;
    }

    // A rectangle reaching past the texture (a strip that grows beyond the
    // picture) shows only the part that exists; the rest stays empty
    // instead of smearing the edge texels.
    const float tx0 = std::max(rect_.origin.x, 0.0f), tx1 = std::min(rect_.maxX(), tex.width);
    const float ty0 = std::max(rect_.origin.y, 0.0f), ty1 = std::min(rect_.maxY(), tex.height);
    if (tx1 <= tx0 || ty1 <= ty0) return;
    // With x1 = 0, a rectangle starting at 80 and 40 wide in a texture 100 wide keeps 80 to 100:
    // the quad spans 0 to 20 and u 0.8 to 1.
    float lx0 = x1 + (tx0 - rect_.origin.x), lx1 = x1 + (tx1 - rect_.origin.x);
    // Texture y runs down and local y up, so distances from the rectangle's top are taken off y2.
    float lyTop = y2 - (ty0 - rect_.origin.y), lyBottom = y2 - (ty1 - rect_.origin.y);
    float left = tx0 / tex.width, right = tx1 / tex.width;
    float top = ty0 / tex.height, bottom = ty1 / tex.height;
    // Mirrors within the full rectangle, not the clipped part: in the example above 0 to 20 of 40
    // becomes 20 to 40.
    if (flipX_) {
        const float a = x1 + x2 - lx1, b = x1 + x2 - lx0;
        lx0 = a;
        lx1 = b;
        std::swap(left, right);
    }
    if (flipY_) {
        const float a = y1 + y2 - lyTop, b = y1 + y2 - lyBottom;
        lyBottom = a;
        lyTop = b;
        std::swap(top, bottom);
    }
    bl.x = tl.x = lx0;
    br.x = tr.x = lx1;
    bl.y = br.y = lyBottom;
    tl.y = tr.y = lyTop;
    bl.u = left;
    bl.v = bottom;
    br.u = right;
    br.v = bottom;
    tl.u = left;
    tl.v = top;
    tr.u = right;
    tr.v = top;
    hasQuad_ = true;
}

bool Sprite::buildQuad(const Affine& m, Quad& q) {
    if (quadDirty_) updateLocalQuad();
    if (!hasQuad_) return false;
    const Color3B c = getDisplayedColor();
    const unsigned o = getDisplayedOpacity();
    // Premultiplies the tint to suit the default blend: red 200 at opacity 128 gives 25600 / 255 =
    // 100.
    const Color4B color{static_cast<std::uint8_t>(c.r * o / 255), static_cast<std::uint8_t>(c.g * o / 255),
                        static_cast<std::uint8_t>(c.b * o / 255), static_cast<std::uint8_t>(o)};
    // Walks the quad as four vertices in a row from bl, so Quad's corners must lie in the same
    // order as local_.
    Vertex* out = &q.bl;
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = local_[i];
        out[i].x = m.a * v.x + m.c * v.y + m.tx;
        out[i].y = m.b * v.x + m.d * v.y + m.ty;
        out[i].color = color;
        // Fractions of the picture, not of the padded storage; Texture2D::uvScale is not applied
        // here.
        out[i].u = v.u;
        out[i].v = v.v;
    }
    return true;
}

void Sprite::draw(Renderer& renderer, const Affine& worldTransform) {
    if (!texture_) return;
    Quad q;
    if (buildQuad(worldTransform, q)) renderer.drawQuad(texture_, q, blend_);
}

} // namespace eng
