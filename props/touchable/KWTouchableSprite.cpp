/*
 * Lets a finger drag a sprite with its owner's consent. touchBegan asks the delegate and records
 * the starting point, touchMoved adds each finger displacement to the position, and both ways of
 * ending a touch meet in endDrag. isMoving links these steps: while it is false, moves and ends do
 * nothing.
 */
#include "props/touchable/KWTouchableSprite.h"

#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"

using namespace eng;

KWTouchableSprite* KWTouchableSprite::spriteWithFileName(const char* file) {
    return createWithInit(new KWTouchableSprite(), [file](KWTouchableSprite* s) {
        if (!file || !s->initWithFile(file)) return false;
        s->initSprite();
        return true;
    });
}

KWTouchableSprite::~KWTouchableSprite() {
    TouchDispatcher::instance().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

void KWTouchableSprite::initSprite() {
    delegate = nullptr;
    lastTouchPoint = Vec2();
    isMoving = false;
    isTouchEnabled_ = true;
}

void KWTouchableSprite::onEnter() {
    Sprite::onEnter();
    if (isTouchEnabled_) TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

void KWTouchableSprite::onExit() {
    Sprite::onExit();
    if (isTouchEnabled_) TouchDispatcher::instance().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

void KWTouchableSprite::setTouchEnabled(bool on) {
    if (isTouchEnabled_ == on) return;
    isTouchEnabled_ = on;
    // Off stage the enter hook registers; registering now could outlive us.
    if (!isRunning()) return;
    auto& touches = TouchDispatcher::instance();
    if (on) touches.addTargetedDelegate(this, kTouchPriority, true);
    else touches.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

Vec2 KWTouchableSprite::getPointInParentNode(Touch* touch, Node* node) const {
    // Touches already arrive in GL points.
    return node ? node->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool KWTouchableSprite::touchBegan(Touch* touch) {
    // A hidden ancestor hides the sprite too, so the whole parent chain must be visible before the
    // owner is asked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // Without an owner to ask, nothing may drag it.
    isMoving = delegate && delegate->shouldSpriteMove(this, touch);
    if (!isMoving) return false;
    RefPtr<Node> keep(this); // the owner may take us off stage
    delegate->didStartMovingSprite(this);
    // Read after the callback, so if the owner moved the sprite to another parent the drag is
    // measured in the new parent's space.
    lastTouchPoint = getPointInParentNode(touch, getParent());
    return true;
}

void KWTouchableSprite::touchMoved(Touch* touch) {
    if (!isMoving) return;
    const Vec2 p = getPointInParentNode(touch, getParent());
    // A finger going from (100, 50) to (108, 45) in parent space shifts the sprite by (8, -5),
    // wherever on the picture it was grabbed.
    setPosition(getPosition() + (p - lastTouchPoint));
    lastTouchPoint = p;
    RefPtr<Node> keep(this);
    if (delegate) delegate->didMoveSprite(this);
}

void KWTouchableSprite::endDrag() {
    if (!isMoving) return;
    // Cleared before the callback, so the owner already sees the drag as over and a nested end is
    // not reported twice.
    isMoving = false;
    RefPtr<Node> keep(this);
    if (delegate) delegate->didEndMovingSprite(this);
}

void KWTouchableSprite::touchEnded(Touch*) { endDrag(); }
void KWTouchableSprite::touchCancelled(Touch*) { endDrag(); }
