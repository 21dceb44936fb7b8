/*
 * Ties a texture region to its trimming data and keeps the texture alive as long as the frame
 * exists.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // Untrimmed: no offset, and the original size is the rectangle's own.
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    return createWithInit(new SpriteFrame(),
                          [&](SpriteFrame* f) { return f->init(texture, rect, rotated, offset, originalSize); });
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    // Refused before anything is stored, so the destructor finds no texture to release.
    if (!texture) return false;
    texture_ = texture;
    texture_->retain();
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

} // namespace eng
