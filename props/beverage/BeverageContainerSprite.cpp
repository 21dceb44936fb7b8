/*
 * Fills and empties a glass by sliding one or two liquid sprites up and down inside a stencil, one
 * unit per scheduled step, and tells the delegate when a stage ends. Set it up in the order
 * container, stencil, first liquid, second liquid, since each step reads what the one before it
 * made. The first and second fill share fillCounter, the height risen so far, so the second
 * carries on where the first stopped. Drinking ignores that counter and works from the liquid's
 * own position down to startPositionY.
 */
#include "props/beverage/BeverageContainerSprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace eng;

namespace {

const char* const kFillFirstKey = "beverage.fillFirst";
const char* const kFillSecondKey = "beverage.fillSecond";
const char* const kDrinkKey = "beverage.drink";
constexpr float kStencilAlphaThreshold = 0.05f;
constexpr float kFullMix = 127.5f;

// Uniform in [0, 1) from a 31-bit random integer.
double random01() { return static_cast<double>(lrand48()) / 2147483648.0; }
// Narrowing to float can round the largest values up to exactly 1, so here the range includes both
// ends.
float randomf() { return static_cast<float>(random01()); }

// Clamped before the cast, because a float outside the byte's range has no defined conversion. The
// fraction is dropped: 127.5 gives 127.
std::uint8_t toOpacity(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

} // namespace

BeverageContainerSprite* BeverageContainerSprite::createBeverage() {
    return createWithInit(new BeverageContainerSprite(), [](BeverageContainerSprite* b) { return b->init(); });
}

bool BeverageContainerSprite::init() {
    Node::init();
    return true;
}

void BeverageContainerSprite::onEnter() {
    Node::onEnter();
    isFillPaused = false;
    // A glass half drunk keeps its pause when it comes back on stage (the
    // studio borrows the display's drink): otherwise it would sink, and
    // report itself empty, with no finger down.
    if (!isScheduled(kDrinkKey)) drinkingActionStatus = false;
    // Entering the stage clears the fill's progress and any wish to stop at half, so isStopForHalf
    // has to be set after the node is on stage.
    fillCounter = 0;
    isStopForHalf = false;
    isHalfPausePending = true;
}

void BeverageContainerSprite::onExit() { Node::onExit(); }

// The steps of a whole fill. From a start of -100 with a fillHeight of 100 it is 200, and the
// liquid's centre ends at y = 100.
float BeverageContainerSprite::fillDistance() const { return fillHeight + std::fabs(startPositionY); }

void BeverageContainerSprite::setContainer(const char* file) {
    containerSprite = Sprite::create(file ? file : "");
    if (!containerSprite) return;
    addChild(containerSprite, 2);
    containerSprite->setVisible(false);
    containerSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size s = containerSprite->getContentSize();
    containerSprite->setPosition(s.width / 2, s.height / 2);
    setContentSize(s);
}

void BeverageContainerSprite::setStencil(const char* file) {
    stencilSprite = Sprite::create(file ? file : "");
    initClippingNode();
}

void BeverageContainerSprite::initClippingNode() {
    // Without a stencil picture there is nothing to fill.
    if (!stencilSprite) return;
    clippingNode = ClippingNode::create(stencilSprite);
    if (!clippingNode) return;
    addChild(clippingNode, 1);
    clippingNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Read once, here: a container set after the stencil would leave the clipping node centred on
    // the origin.
    const Size c = containerSprite ? containerSprite->getContentSize() : Size();
    clippingNode->setPosition(c.width / 2, c.height / 2);
    clippingNode->setAlphaThreshold(kStencilAlphaThreshold);
    const Size s = stencilSprite->getContentSize();
    clippingNode->setContentSize(s);
    stencilSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    stencilSprite->setPosition(s.width / 2, s.height / 2);
}

// Both calls should pass the same startY, since each overwrites startPositionY, from which later
// steps compute the height of both liquids. hasSecondBeverage must already be true when the second
// liquid is set, or the call adds nothing.
void BeverageContainerSprite::setBeverage(float startY, const char* file, bool isSecond) {
    startPositionY = startY;
    if (!clippingNode) return;
    const float midX = clippingNode->getContentSize().width / 2;
    if (!isSecond) {
        firstBeverageSprite = Sprite::create(file ? file : "");
        if (!firstBeverageSprite) return;
        firstBeverageSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        firstBeverageSprite->setPosition(midX, startY);
        clippingNode->addChild(firstBeverageSprite, 1);
        setContentSize(firstBeverageSprite->getContentSize());
        return;
    }
    if (!hasSecondBeverage) return;
    secondBeverageSprite = Sprite::create(file ? file : "");
    if (!secondBeverageSprite) return;
    secondBeverageSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Placed level with the first liquid as it stands now, and transparent, so that it can blend
    // in from there without a jump.
    secondBeverageSprite->setPosition(midX, firstBeverageSprite ? firstBeverageSprite->getPosition().y : startY);
    clippingNode->addChild(secondBeverageSprite, 1);
    secondBeverageSprite->setOpacity(0);
    if (firstBeverageSprite) setContentSize(firstBeverageSprite->getContentSize());
    mixOpacity = 0;
}

void BeverageContainerSprite::startFillFirstBeverageInContainer() {
    // Starts from the bottom, unless the pause at half has already happened; then it goes on from
    // the middle.
    fillCounter = (isStopForHalf && !isHalfPausePending) ? fillDistance() / 2 : 0;
    schedule([this](float dt) { startFillFirstBeverageSchedule(dt); }, kFillFirstKey, kStepSeconds);
}

void BeverageContainerSprite::resumeToAll() {
    // Relies on the half pause having cleared isHalfPausePending; were it still set along with
    // isStopForHalf, the first step would pause again.
    fillCounter = fillDistance() / 2;
    schedule([this](float dt) { startFillFirstBeverageSchedule(dt); }, kFillFirstKey, kStepSeconds);
}

void BeverageContainerSprite::startFillSecendBeverageInContainer() {
    if (!hasSecondBeverage || !secondBeverageSprite) return;
    schedule([this](float dt) { startFillSecendBeverageSchedule(dt); }, kFillSecondKey, kStepSeconds);
}

void BeverageContainerSprite::startFillFirstBeverageSchedule(float) {
    if (isFillPaused) return;
    RefPtr<Node> keep(this); // the delegate may drop the last owner
    fillCounter += 1;
    if (firstBeverageSprite)
        firstBeverageSprite->setPosition(firstBeverageSprite->getPosition().x, startPositionY + fillCounter);
    const float distance = fillDistance();
    if (hasSecondBeverage) {
        if (fillCounter >= distance / 2) {
            // The counter is left as it is, because the second fill continues from it.
            // Unscheduling comes before the delegate call so that a fill started from there is not
            // cancelled.
            unschedule(kFillFirstKey);
            if (delegate) delegate->endToFirstBeverageFillIn();
        }
    } else if (isStopForHalf && isHalfPausePending) {
        if (fillCounter >= distance / 2) {
            unschedule(kFillFirstKey);
            // Trims the overshoot of a whole step: for a distance of 201 the counter stops at 101
            // and is set back to 100.5.
            fillCounter = distance / 2;
            isHalfPausePending = false;
            if (delegate) delegate->pauseToHalfCoffee();
        }
    } else if (fillCounter >= distance) {
        unschedule(kFillFirstKey);
        fillCounter = 0;
        if (delegate) delegate->didAllBeverageFillInComplete();
    }
}

void BeverageContainerSprite::startFillSecendBeverageSchedule(float) {
    if (isFillPaused) return;
    RefPtr<Node> keep(this);
    fillCounter += 1;
    const float y = startPositionY + fillCounter;
    for (Sprite* s : {firstBeverageSprite, secondBeverageSprite})
        if (s) s->setPosition(s->getPosition().x, y);
    const float half = fillDistance() / 2;
    const bool done = fillCounter >= fillDistance();
    // An empty rise mixes at once; the mix never passes the even blend, and
    // the last step lands on it even when the rise is not a whole number of
    // steps (the first half then took one step more than its share).
    mixOpacity = half > 0 && !done ? std::min(kFullMix, mixOpacity + kFullMix / half) : kFullMix;
    if (firstBeverageSprite) firstBeverageSprite->setOpacity(toOpacity(255 - mixOpacity));
    if (secondBeverageSprite) secondBeverageSprite->setOpacity(toOpacity(mixOpacity));
    if (done) {
        unschedule(kFillSecondKey);
        fillCounter = 0;
        if (delegate) delegate->endToSecendBeverageFillIn();
    }
}

void BeverageContainerSprite::startDrinkingAction() {
    // True means paused, not running: a paused drink has to be resumed, and starting it again does
    // nothing.
    if (drinkingActionStatus) return;
    schedule([this](float dt) { startDrinkingActionSchedule(dt); }, kDrinkKey, kStepSeconds);
}

// The cube with the first tag leads: without it the others neither sink nor fade.
void BeverageContainerSprite::sinkIceCubes() {
    Node* first = getChildByTag(kFirstIceCubeTag);
    if (!first) return;
    for (int i = 0; i < kIceCubeCount; ++i)
        if (Node* cube = getChildByTag(kFirstIceCubeTag + i)) cube->setPosition(cube->getPosition() - Vec2(0, 1));
    // The first cube's opacity gates the fade of all of them, so they stop fading once it is down
    // to 1. The test on each cube below keeps one already at 0 from wrapping round to 255.
    if (first->getOpacity() > 1) {
        for (int i = 0; i < kIceCubeCount; ++i) {
            Node* cube = getChildByTag(kFirstIceCubeTag + i);
            if (cube && cube->getOpacity() > 0) cube->setOpacity(cube->getOpacity() - 1);
        }
    }
}

void BeverageContainerSprite::startDrinkingActionSchedule(float) {
    if (drinkingActionStatus) return;
    if (!firstBeverageSprite) {
        unschedule(kDrinkKey); // nothing left to drink
        return;
    }
    RefPtr<Node> keep(this);
    const bool two = hasSecondBeverage && secondBeverageSprite;
    firstBeverageSprite->setPosition(firstBeverageSprite->getPosition() - Vec2(0, 1));
    if (two) secondBeverageSprite->setPosition(secondBeverageSprite->getPosition() - Vec2(0, 1));
    sinkIceCubes();
    if (Node* cube = getChildByTag(kFirstIceCubeTag)) {
        // The cubes go before the glass is empty, when the liquid is within one cube's height of
        // its start: with a start of -100 and a cube 40 high, at y = -60.
        if (firstBeverageSprite->getPosition().y <= startPositionY + cube->getContentSize().height) {
            for (int i = 0; i < kIceCubeCount; ++i) removeChildByTag(kFirstIceCubeTag + i, true);
        }
    }
    // Strictly below, so the drink ends one step past the start: from y = 100 down to -101 takes
    // 201 steps.
    if (firstBeverageSprite->getPosition().y < startPositionY) {
        // Stopped first, so that the delegate may start drinking again.
        unschedule(kDrinkKey);
        if (delegate) delegate->endToDrinkBeverage();
        // Two mixed liquids are removed once drunk, and a later drinking step then finds none and
        // unschedules itself. A single liquid stays in place below its start. The pointers are
        // tested again because the delegate has run in between.
        if (two && clippingNode) {
            if (firstBeverageSprite) clippingNode->removeChild(firstBeverageSprite, true);
            if (secondBeverageSprite) clippingNode->removeChild(secondBeverageSprite, true);
            firstBeverageSprite = nullptr;
            secondBeverageSprite = nullptr;
        }
    }
}

// Moves the first liquid without touching startPositionY, so drinking still ends at the old start,
// while the next fill step would put the liquid back at its counted height.
void BeverageContainerSprite::changeStartPosition(float y) {
    if (firstBeverageSprite && clippingNode)
        firstBeverageSprite->setPosition(clippingNode->getContentSize().width / 2, y);
}

// Shifts only the mask; the liquids and the container stay where they are.
void BeverageContainerSprite::changeStencilPositionY(float y) {
    if (stencilSprite && clippingNode) stencilSprite->setPosition(clippingNode->getContentSize().width / 2, y);
}

void BeverageContainerSprite::startBubbleFloatAction() {
    for (int i = 0; i < kBubbleCount; ++i) addBubble();
}

// Adds one bubble as a child of the first liquid, so it moves with the drink. After its rise it
// calls for a successor, then fades and removes itself, which keeps the bubbles coming until the
// liquid is gone or its children are removed.
void BeverageContainerSprite::addBubble() {
    if (!firstBeverageSprite) return;
    Sprite* bubble = Sprite::create("bz_yl_qp.png");
    if (!bubble) return;
    const Size liquid = firstBeverageSprite->getContentSize();
    const float W = liquid.width, H = liquid.height;
    bubble->setScale(randomf());
    const float rx1 = randomf(), rx2 = randomf(), ry1 = randomf(), ry2 = randomf();
    const float x = std::floor(rx1 * W + rx2 * 10);
    // Starts in about the lowest fifth: for a liquid 200 high, y lies between 0 and 50, and the
    // rise ends at 195.
    const float y = std::floor(ry1 * H * 0.2f + ry2 * 10);
    bubble->setPosition(x, y);
    firstBeverageSprite->addChild(bubble);

    const float delay = randomf();
    const float scaleSeconds = randomf(), scaleTo = randomf();
    const float riseSeconds = randomf();
    const float fadeSeconds = randomf();
    // The callbacks hold a bare this, so a bubble must not outlive this node. Scaling and rising
    // run together, and the successor is made when the longer of the two is over.
    bubble->runAction(Sequence::create({
        DelayTime::create(delay),
        Spawn::create({ScaleTo::create(scaleSeconds, scaleTo), MoveTo::create(riseSeconds, Vec2(x, 0.975f * H))}),
        CallFuncN::create([this](Node* n) { bubbleActionToCreateNewCallFunc(n); }),
        FadeOut::create(fadeSeconds),
        CallFuncN::create([this](Node* n) { bubbleActionEndToCallFunc(n); }),
    }));
}

void BeverageContainerSprite::bubbleActionToCreateNewCallFunc(Node*) { addBubble(); }

void BeverageContainerSprite::bubbleActionEndToCallFunc(Node* bubble) {
    if (bubble) bubble->removeFromParentAndCleanup(true);
}

// Removes every child of the first liquid, not bubbles alone. The cleanup also stops their
// actions, so no bubble lives on to call for a successor.
void BeverageContainerSprite::stopAllBubbleFloatAction() {
    if (firstBeverageSprite) firstBeverageSprite->removeAllChildrenWithCleanup(true);
}
