#pragma once

#include "props/touchable/KWTouchableSpriteDelegate.h"

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

// A picture the player moves with a finger: it follows the finger's
// movement (it does not jump to it), measured in its parent's space, so a
// scaled or turned sprite moves exactly as far as the finger. The owner
// decides through the delegate whether a touch may drag it. The newest
// registered drag sprite is asked first and a drag swallows its touch.
class KWTouchableSprite : public eng::Sprite, public eng::TargetedTouchDelegate {
public:
    // Null when the picture cannot be loaded.
    static KWTouchableSprite* spriteWithFileName(const char* file);
    ~KWTouchableSprite() override;

    virtual void initSprite();
    virtual KWTouchableSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(KWTouchableSpriteDelegate* d) { delegate = d; }
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    // Off: the sprite stays where it is and hears nothing more, not even
    // the end of a drag in progress. On again: it is the first one asked.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return isTouchEnabled_; }
    bool isMovingSprite() const { return isMoving; }
    eng::Vec2 getPointInParentNode(eng::Touch* touch, eng::Node* node) const;

    static constexpr int kTouchPriority = 1;

protected:
    KWTouchableSprite() = default;

private:
    void endDrag();

    KWTouchableSpriteDelegate* delegate = nullptr; // not owned
    eng::Vec2 lastTouchPoint;                      // in the parent's space
    bool isMoving = false;
    bool isTouchEnabled_ = true;
};
