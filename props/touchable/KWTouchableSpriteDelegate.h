#pragma once

namespace eng {
class Touch;
}
class KWTouchableSprite;

// What the owner of a drag sprite hears, and how it decides whether a
// touch may drag it.
class KWTouchableSpriteDelegate {
public:
    virtual ~KWTouchableSpriteDelegate() = default;
    virtual void didStartMovingSprite(KWTouchableSprite* sprite) = 0;
    // The sprite has just moved by the finger's displacement.
    virtual void didMoveSprite(KWTouchableSprite* sprite) = 0;
    // The finger was lifted or the touch cancelled.
    virtual void didEndMovingSprite(KWTouchableSprite* sprite) = 0;
    // Any touch may drag the sprite unless the owner says otherwise.
    virtual bool shouldSpriteMove(KWTouchableSprite* sprite, eng::Touch* touch) { return true; }
};
