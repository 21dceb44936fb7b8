/*
 * Scrolls a container node by setting its position, which doubles as the content offset. Drags,
 * glide steps and direct calls meet in setContentOffset(); animated moves run as an action on the
 * container instead, with a scheduled tick that reports them to the delegate. A touch passes from
 * touchBegan() through touchMoved(), which remembers the last step, to touchEnded(), which glides
 * on with that step or eases the container back within bounds. Removing the container clears
 * container_, so it may be null between calls.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Visibility.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kAnimatedScrollSeconds = 0.15f;
constexpr float kInsetRatio = 0.2f;
constexpr float kDecelerationRate = 0.95f;
constexpr float kStopDistance = 1.0f;
constexpr int kAnimatedScrollTag = 0x0CC5C001;
const char* const kDecelerateKey = "ScrollView.decelerate";
const char* const kAnimatedKey = "ScrollView.animated";

bool movesX(ScrollViewDirection d) { return d == ScrollViewDirection::Horizontal || d == ScrollViewDirection::Both; }

bool movesY(ScrollViewDirection d) { return d == ScrollViewDirection::Vertical || d == ScrollViewDirection::Both; }

} // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return createWithInit(new ScrollView(), [&](ScrollView* v) { return v->initWithViewSize(viewSize, container); });
}

ScrollView::~ScrollView() {
    // The animation's end call points back here; a container kept alive
    // elsewhere must not run it.
    if (container_) {
        if (Action* running = container_->getActionByTag(kAnimatedScrollTag)) container_->stopAction(running);
    }
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    // Written as !(x >= 0) so that NaN fails along with negative sizes; a zero size passes.
    if (!Layer::init() || !(viewSize.width >= 0) || !(viewSize.height >= 0)) return false;
    if (!container) container = Layer::create();
    if (!container) return false;
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // Set before setContainer(), whose updateInset() works from viewSize_.
    viewSize_ = viewSize;
    Layer::setContentSize(viewSize);
    container->setPosition(Vec2(0, 0));
    setContainer(container);
    return true;
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    // While bounceable, the offset is taken as given, even past the edges; relocateContainer()
    // pulls it back later. The animated branch above passes its target on unclamped in both modes.
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    didScroll();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!container_) return;
    // A second move replaces the first: left running, the old one would pull the container
    // elsewhere and its end call would unschedule the new move's ticks.
    if (Action* running = container_->getActionByTag(kAnimatedScrollTag)) container_->stopAction(running);
    auto* move =
        Sequence::create({MoveTo::create(seconds, offset), CallFunc::create([this] { stopAnimatedScroll(); })});
    move->setTag(kAnimatedScrollTag);
    container_->runAction(move);
    schedule([this](float) { didScroll(); }, kAnimatedKey);
}

void ScrollView::stopAnimatedScroll() {
    unschedule(kAnimatedKey);
    didScroll();
}

// A 200 wide view and a 500 wide container at scale 1 give x = -300, which brings the right edge
// into view. A container narrower than the view gives a positive value.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2();
    Size c = container_->getContentSize();
    return Vec2(viewSize_.width - c.width * container_->getScaleX(),
                viewSize_.height - c.height * container_->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

// The slack is a fifth of the view on each side: with width 200 and offsets from -300 to 0, the
// insets are -340 and 40. They stop a glide in deaccelerateStep(); a drag is not held by them.
void ScrollView::updateInset() {
    const Vec2 slack(viewSize_.width * kInsetRatio, viewSize_.height * kInsetRatio);
    maxInset_ = maxContainerOffset() + slack;
    minInset_ = minContainerOffset() - slack;
}

// The upper bound is applied last, so hi wins when lo exceeds it: a 100 wide container in a 200
// wide view has lo = 100 and hi = 0, and x ends at 0 or below.
Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // When the container is smaller than the view, its lower-left corner stays put.
    return Vec2(std::min(std::max(offset.x, lo.x), hi.x), std::min(std::max(offset.y, lo.y), hi.y));
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    Layer::setContentSize(size);
    updateInset();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    // With the anchor at zero and honoured, the container's position is its lower-left corner, as
    // the offset arithmetic assumes.
    container_->ignoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2(0, 0));
    Layer::addChild(container_);
    updateInset();
}

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool ScrollView::touchBegan(Touch* touch) {
    if (touchId_ != kNoTouch || !container_ || !visibleWithAncestors(this)) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    touchId_ = touch->getID();
    touchPoint_ = convertToNodeSpace(touch->getLocation());
    touchMoved_ = false;
    dragging_ = true;
    scrollDistance_ = Vec2();
    unschedule(kDecelerateKey);
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch->getID() != touchId_ || !dragging_ || !container_) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    Vec2 move = point - touchPoint_;
    // Updated before the checks below, so that a finger coming back into the view moves the
    // container by one step and not by the whole way it went outside.
    touchPoint_ = point;
    touchMoved_ = true;
    if (!getViewRect().containsPoint(touch->getLocation())) return;
    if (!movesX(direction_)) move.x = 0;
    if (!movesY(direction_)) move.y = 0;
    scrollDistance_ = move;
    setContentOffset(getContentOffset() + move);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch->getID() != touchId_) return;
    // Read before endTouch() clears it. dragging_ must be off before the glide runs, since
    // deaccelerateStep() gives up while it is set.
    const bool glide = touchMoved_;
    endTouch();
    if (glide) schedule([this](float) { deaccelerateStep(); }, kDecelerateKey);
    else relocateContainer(true);
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch->getID() != touchId_) return;
    endTouch();
    relocateContainer(true);
}

void ScrollView::endTouch() {
    touchId_ = kNoTouch;
    dragging_ = false;
    touchMoved_ = false;
}

void ScrollView::deaccelerateStep() {
    if (dragging_ || !container_) {
        unschedule(kDecelerateKey);
        return;
    }
    // The step shrinks by 5 % per call: a move of 10 falls below 1 after 45 calls, which ends the
    // glide if no edge did so earlier.
    setContentOffset(getContentOffset() + scrollDistance_);
    scrollDistance_ = scrollDistance_ * kDecelerationRate;

    const Vec2 hi = bounceable_ ? maxInset_ : maxContainerOffset();
    const Vec2 lo = bounceable_ ? minInset_ : minContainerOffset();
    const Vec2 now = getContentOffset();
    bool stop = std::fabs(scrollDistance_.x) <= kStopDistance && std::fabs(scrollDistance_.y) <= kStopDistance;
    // Only the axes that scroll can run into an edge.
    if (movesX(direction_)) stop = stop || now.x >= hi.x || now.x <= lo.x;
    if (movesY(direction_)) stop = stop || now.y >= hi.y || now.y <= lo.y;
    if (stop) {
        unschedule(kDecelerateKey);
        relocateContainer(true);
    }
}

void ScrollView::relocateContainer(bool animated) {
    if (!container_) return;
    const Vec2 old = getContentOffset();
    const Vec2 clamped = clampOffset(old);
    Vec2 target = old;
    if (movesX(direction_)) target.x = clamped.x;
    if (movesY(direction_)) target.y = clamped.y;
    if (target != old) setContentOffset(target, animated);
}

void ScrollView::forgetContainer() {
    container_ = nullptr;
    unschedule(kAnimatedKey);
    unschedule(kDecelerateKey);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    forgetContainer();
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Cleared first, so that container_ is not left pointing to a child that has gone.
    if (child && child == container_) forgetContainer();
    Layer::removeChild(child, cleanup);
}

void ScrollView::onExit() {
    // A finger id left here would make touchBegan() refuse every later touch once the view is
    // back.
    endTouch();
    unschedule(kDecelerateKey);
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isVisible()) return;
    if (!clipping_ || !renderer.beginClipMask(1.0f, false)) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    const Affine world = nodeToParentTransform().concat(parentTransform);
    const Color4B white{255, 255, 255, 255};
    auto corner = [&](float x, float y) {
        Vertex v;
        Vec2 p = world.apply(Vec2(x, y));
        v.x = p.x;
        v.y = p.y;
        v.color = white;
        return v;
    };
    const Quad mask{corner(0, 0), corner(viewSize_.width, 0), corner(0, viewSize_.height),
                    corner(viewSize_.width, viewSize_.height)};
    // The mask must be drawn between beginClipMask() and beginClipContent(), and endClip() must
    // follow the content, or nodes drawn later would be clipped too.
    renderer.drawSolidQuad(mask, kBlendPremultiplied);
    renderer.beginClipContent();
    Layer::visit(renderer, parentTransform);
    renderer.endClip();
}

} // namespace eng
