/*
 * Moves a sprite by the finger's displacement and reports each stage to its delegate. A touch must
 * first pass touchBegan, which asks the delegate and stores the starting point, before the later
 * handlers do anything. A sprite without a delegate takes no touch.
 */
#include "decoration/family/OrnamentDragSprite.h"

#include "engine/input/TouchDispatcher.h"

using namespace eng;

OrnamentDragSprite* OrnamentDragSprite::spriteWithFileName(const std::string& file) {
    return createWithInit(new OrnamentDragSprite(), [&](OrnamentDragSprite* s) { return s->initWithFile(file); });
}

void OrnamentDragSprite::onEnter() {
    Sprite::onEnter();
    TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

void OrnamentDragSprite::onExit() {
    // The cast names the handler type to remove, matching the targeted registration in onEnter.
    TouchDispatcher::instance().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    Sprite::onExit();
}

bool OrnamentDragSprite::shownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Parent space, because the position is set there: under a parent scaled to 0.5, a 10-point finger
// move becomes 20.
Vec2 OrnamentDragSprite::inParent(Touch* touch) const {
    return getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool OrnamentDragSprite::touchBegan(Touch* touch) {
    if (!shownWithAncestors() || !delegate_) return false;
    moving_ = delegate_->shouldSpriteMove(this, touch);
    if (!moving_) return false;
    lastTouchPoint_ = inParent(touch);
    delegate_->didStartMovingSprite(this);
    return true;
}

void OrnamentDragSprite::touchMoved(Touch* touch) {
    if (!moving_) return;
    const Vec2 p = inParent(touch);
    setPosition(getPosition() + (p - lastTouchPoint_));
    lastTouchPoint_ = p;
    if (delegate_) delegate_->didMoveSprite(this);
}

void OrnamentDragSprite::touchEnded(Touch*) {
    if (!moving_) return;
    moving_ = false;
    if (delegate_) delegate_->didEndMovingSprite(this);
}

void OrnamentDragSprite::touchCancelled(Touch* touch) { touchEnded(touch); }
