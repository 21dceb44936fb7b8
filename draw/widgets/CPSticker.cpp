/*
 * Wraps a node in an outline and a shadow, both drawn once into textures and then shown as
 * children behind it. Changing the node, the width, a colour or the offset leads to reload, which
 * throws both textures away, builds the outline from the node and the shadow from the outline, and
 * lays out all three. The sticker holds its own reference to each part, so taking a part off as a
 * child does not destroy it. A tint needs no rebuild.
 */
#include "draw/widgets/CPSticker.h"

#include "engine/render/RenderTexture.h"

#include <cmath>

using namespace eng;

namespace ZarvelDraw {

namespace {

constexpr float kPi = 3.14159265358979f;

bool sameColor(Color4F a, Color4F b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Retains the new value before it releases the old one, so putting the same object in again cannot
// destroy it. Null empties the slot.
template <class T>
void replaceRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// Draws the node centred into a fresh transparent target of its size,
// restoring whatever placement it had.
RenderTexture* flatten(Node* node) {
    const Size size = node->getContentSize();
    RenderTexture* flat = RenderTexture::create(size.width, size.height);
    if (!flat) return nullptr;
    const Vec2 anchor = node->getAnchorPoint(), position = node->getPosition();
    const bool visible = node->isVisible(), ignoresAnchor = node->isIgnoreAnchorPointForPosition();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(size.width / 2, size.height / 2);
    // A hidden node would draw nothing, so it is shown for the drawing and its own visibility is
    // put back below.
    node->setVisible(true);
    node->ignoreAnchorPointForPosition(false);
    flat->drawNode(node);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setVisible(visible);
    node->ignoreAnchorPointForPosition(ignoresAnchor);
    return flat;
}

} // namespace

RenderTexture* silhouetteOf(Node* node, Color4F color) {
    if (!node) return nullptr;
    const Size size = node->getContentSize();
    // A text label draws glyph by glyph and leaves gaps between them; its
    // picture is taken whole first, so that the (ZERO, SRC_ALPHA) pass
    // covers every pixel of the target.
    RenderTexture* flat = flatten(node);
    RenderTexture* out = flat ? RenderTexture::create(size.width, size.height) : nullptr;
    if (!out) return nullptr;
    // The blend drops the node's own colour and multiplies what is already in the target by the
    // node's alpha. A target cleared to (1, 0, 0, 1) becomes (0.5, 0, 0, 0.5) where the alpha is
    // 0.5, and empty where it is 0.
    flat->getSprite()->setBlendFunc(kBlendSilhouette);
    flat->setPosition(out->getContentSize().width / 2, out->getContentSize().height / 2);
    out->beginWithClear(color.r, color.g, color.b, color.a);
    out->drawNode(flat);
    out->end();
    out->setPosition(node->getPosition());
    out->setVisible(node->isVisible());
    return out;
}

CPSticker* CPSticker::create(Node* sprite, float borderWidth, Color4F borderColor, Size shadowOffset,
                             Color4F shadowColor) {
    return createWithInit(new CPSticker(), [&](CPSticker* s) {
        return s->initWithSprite(sprite, borderWidth, borderColor, shadowOffset, shadowColor);
    });
}

bool CPSticker::initWithSprite(Node* sprite, float borderWidth, Color4F borderColor, Size shadowOffset,
                               Color4F shadowColor) {
    if (!Sprite::init()) return false;
    replaceRetained(sprite_, sprite);
    borderWidth_ = borderWidth;
    borderColor_ = borderColor;
    shadowOffset_ = shadowOffset;
    shadowColor_ = shadowColor;
    reload();
    return true;
}

CPSticker::~CPSticker() {
    // The casts give the null a pointer type, without which the template could not deduce T.
    replaceRetained(sprite_, static_cast<Node*>(nullptr));
    replaceRetained(borderRenderTexture_, static_cast<RenderTexture*>(nullptr));
    replaceRetained(shadowRenderTexture_, static_cast<RenderTexture*>(nullptr));
}

void CPSticker::setSprite(Node* sprite) {
    if (sprite == sprite_) return;
    // Done before the swap, because reload looks only at the new node and would leave the old one
    // as a child.
    if (sprite_ && sprite_->getParent() == this) removeChild(sprite_, false);
    replaceRetained(sprite_, sprite);
    reload();
}

void CPSticker::setBorderWidth(float width) {
    // Each real change costs a full rebuild, so an equal value returns early here and in the
    // setters below.
    if (width == borderWidth_) return;
    borderWidth_ = width;
    reload();
}

void CPSticker::setBorderColor(Color4F color) {
    if (sameColor(color, borderColor_)) return;
    borderColor_ = color;
    reload();
}

void CPSticker::setShadowOffset(Size offset) {
    if (offset == shadowOffset_) return;
    shadowOffset_ = offset;
    reload();
}

void CPSticker::setShadowColor(Color4F color) {
    if (sameColor(color, shadowColor_)) return;
    shadowColor_ = color;
    reload();
}

void CPSticker::reload() {
    // Detaches without cleanup, so actions running on the wrapped node go on after a rebuild. A
    // node that has another parent is not taken from it.
    for (Node* part : {sprite_, static_cast<Node*>(borderRenderTexture_), static_cast<Node*>(shadowRenderTexture_)})
        if (part && part->getParent() == this) removeChild(part, false);
    replaceRetained(borderRenderTexture_, static_cast<RenderTexture*>(nullptr));
    replaceRetained(shadowRenderTexture_, static_cast<RenderTexture*>(nullptr));

    const float n = borderWidth_;
    if (sprite_ && n != 0) {
        const Size size = sprite_->getContentSize();
        RenderTexture* outline = silhouetteOf(sprite_, borderColor_);
        // Room for the width on both sides: a 100 by 40 node with width 3 needs 106 by 46.
        RenderTexture* border = outline ? RenderTexture::create(size.width + 2 * n, size.height + 2 * n) : nullptr;
        if (border) {
            border->clear(0, 0, 0, 0);
            border->begin();
            for (int i = 0; i < kBorderCopies; ++i) {
                // Steps of 20 degrees, so 18 copies close the circle. In the 106 by 46 case the
                // centre is (53, 23) and the first copy, at angle 0, goes to (53, 26).
                const float theta = i * 20.0f * kPi / 180.0f;
                outline->setPosition(n + size.width / 2 + n * std::sin(theta),
                                     n + size.height / 2 + n * std::cos(theta));
                border->drawNode(outline);
            }
            border->end();
            border->setPosition(sprite_->getPosition());
            border->setVisible(sprite_->isVisible());
            replaceRetained(borderRenderTexture_, border);
        }
    }
    if (sprite_ && shadowOffset_ != Size()) {
        // The shadow follows the outline's wider shape when there is one. If no silhouette can be
        // made, the slot stays null and the layout below goes on without a shadow.
        Node* shape = borderRenderTexture_ ? static_cast<Node*>(borderRenderTexture_) : sprite_;
        replaceRetained(shadowRenderTexture_, silhouetteOf(shape, shadowColor_));
    }

    // Fractions are cut toward zero, so -2.7 counts as -2. An offset of 0.6 still builds a shadow,
    // but one that lies straight behind the front.
    const float ox = std::trunc(shadowOffset_.width), oy = std::trunc(shadowOffset_.height);
    Size box;
    if (shadowRenderTexture_) {
        const Size s = shadowRenderTexture_->getContentSize();
        box = Size(s.width + std::fabs(ox), s.height + std::fabs(oy));
    } else if (borderRenderTexture_) {
        box = borderRenderTexture_->getContentSize();
    } else if (sprite_) {
        box = sprite_->getContentSize();
    }
    setContentSize(box);

    // Front and shadow move half the offset each way from the middle. For a 106 by 46 outline and
    // offset (4, -4) the box is 110 by 50, the front sits at (53, 27) and the shadow at (57, 23),
    // so both just fit.
    const Vec2 front((box.width - ox) / 2, (box.height - oy) / 2);
    if (shadowRenderTexture_) {
        shadowRenderTexture_->setPosition((box.width + ox) / 2, (box.height + oy) / 2);
        addChild(shadowRenderTexture_, 1);
    }
    if (borderRenderTexture_) {
        borderRenderTexture_->setPosition(front);
        addChild(borderRenderTexture_, 2);
    }
    if (sprite_) {
        sprite_->setPosition(front);
        addChild(sprite_, 3);
    }
    // A tint given earlier holds for the new outline and shadow too.
    for (RenderTexture* rt : {borderRenderTexture_, shadowRenderTexture_})
        if (rt) rt->getSprite()->setColor(getColor());
}

// The base class keeps the tint, and reload reads it back for new textures. These are tinted
// through their inner sprites.
void CPSticker::setColor(Color3B color) {
    Sprite::setColor(color);
    if (sprite_) sprite_->setColor(color);
    if (borderRenderTexture_) borderRenderTexture_->getSprite()->setColor(color);
    if (shadowRenderTexture_) shadowRenderTexture_->getSprite()->setColor(color);
}

} // namespace ZarvelDraw
