#pragma once

class KWPourOutAccelerateSprite;

// What the owner of a bottle hears while the player tips it.
class KWPourOutAccelerateSpriteDelegate {
public:
    virtual ~KWPourOutAccelerateSpriteDelegate() = default;
    // The bottle's rotation, every frame while it follows the tilt.
    virtual void didCheckPourOutSpriteAngle(float angle) = 0;
    // Tipped (or tapped) far enough: the owner starts pouring.
    virtual void startPourOut(KWPourOutAccelerateSprite* sprite) = 0;
};
