#pragma once

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

#include <string>

class OrnamentDragSprite;

// What the owner of a decoration hears while the player moves it.
class OrnamentDragDelegate {
public:
    virtual ~OrnamentDragDelegate() = default;
    virtual void didStartMovingSprite(OrnamentDragSprite* sprite) = 0;
    virtual void didMoveSprite(OrnamentDragSprite* sprite) = 0;
    virtual void didEndMovingSprite(OrnamentDragSprite* sprite) = 0;
    // Whether this touch may drag the sprite; by default every touch that
    // reaches it does.
    virtual bool shouldSpriteMove(OrnamentDragSprite*, eng::Touch*) { return true; }
};

// A decoration the finger moves by its own displacement (the picture does
// not jump to the finger). While in a running scene it is a swallowing
// touch handler of priority 1: menus and pop-ups are asked first, and the
// newest decoration before older ones.
class OrnamentDragSprite : public eng::Sprite, public eng::TargetedTouchDelegate {
public:
    // Null when the picture is missing.
    static OrnamentDragSprite* spriteWithFileName(const std::string& file);

    OrnamentDragDelegate* getDelegate() const { return delegate_; }
    void setDelegate(OrnamentDragDelegate* d) { delegate_ = d; }
    bool isMoving() const { return moving_; }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    static constexpr int kTouchPriority = 1;

protected:
    OrnamentDragSprite() = default;

private:
    bool shownWithAncestors() const;
    eng::Vec2 inParent(eng::Touch* touch) const;

    OrnamentDragDelegate* delegate_ = nullptr; // not owned
    eng::Vec2 lastTouchPoint_;
    bool moving_ = false;
};
