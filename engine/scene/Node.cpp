/*
 * Keeps a tree of nodes and carries life cycle, placement, colour and drawing through it. Adding a
 * child retains it and, under a running parent, enters it at once; detaching exits it, optionally
 * cleans it up, then releases it. Setters only mark the local transform or the child order as
 * dirty, and the next query or visit() does the work. Actions and timers live in shared managers
 * keyed by the node, so entering and leaving the stage merely resumes and pauses them.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Shared by all nodes and raised on each insertion or reorder, so a larger number means a later
// arrival among siblings.
unsigned g_arrival = 0;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
} // namespace

Node::Node() = default;

Node::~Node() {
    // A node may be destroyed without clean-up (removed with cleanup=false
    // and then dropped): nothing may keep calling it.
    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    return createWithInit(new Node(), [](Node* n) { return n->init(); });
}

bool Node::init() { return true; }

// --- geometry

void Node::setZOrder(int z) {
    // Going through the parent marks its list for sorting and gives a new arrival number, so even
    // setting the same z moves the node after its equals.
    if (parent_) parent_->reorderChild(this, z);
    else zOrder_ = z;
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 a) {
    anchorPoint_ = a;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(Size s) {
    // The pivot is a fraction of the size, so a resize changes the transform too.
    contentSize_ = s;
    transformDirty_ = true;
}

void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    transformDirty_ = true;
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    transformDirty_ = true;
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

Rect Node::boundingBox() const {
    // Covers the node's own content rectangle; children reaching beyond it are not counted.
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance

void Node::setVisible(bool v) { visible_ = v; }

void Node::setOpacity(std::uint8_t o) {
    opacity_ = o;
    std::uint8_t parentOpacity = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::setColor(Color3B c) {
    color_ = c;
    Color3B parentColor = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : kWhite;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // 255 acts as one and the division rounds down: 128 under a parent at 128 gives 16384 / 255 =
    // 64.
    displayedOpacity_ = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(Color3B parent) {
    displayedColor_ = Color3B{static_cast<std::uint8_t>(color_.r * parent.r / 255),
                              static_cast<std::uint8_t>(color_.g * parent.g / 255),
                              static_cast<std::uint8_t>(color_.b * parent.b / 255)};
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Switching off hands the children 255, which returns them to their own opacity at once.
    for (Node* child : children_) child->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (Node* child : children_) child->updateDisplayedColor(on ? displayedColor_ : kWhite);
}

// --- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kNodeTagInvalid); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kNodeTagInvalid); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is ignored, not moved; detach it first.
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->tag_ = tag;
    insertChild(child, zOrder);
    child->parent_ = this;
    // Refreshes values that were computed without this parent, down through the child's cascading
    // descendants.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : kWhite);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    reorderDirty_ = true;
    child->zOrder_ = z;
    child->orderOfArrival_ = ++g_arrival;
    children_.push_back(child);
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry this value, so looking it up would return an arbitrary one of them.
    if (tag == kNodeTagInvalid) return nullptr;
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    // Sorting is delayed until somebody looks. The result refers to the live list, so adding or
    // removing children while iterating over it invalidates the iteration.
    const_cast<Node*>(this)->sortAllChildren();
    return children_;
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // Equal z falls back to arrival: with A and B both at 0, calling reorderChild(A, 0) yields
        // B, A.
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    reorderDirty_ = true;
    child->orderOfArrival_ = ++g_arrival;
    child->zOrder_ = zOrder;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Reads the list afresh on each turn because exit and cleanup hooks may themselves add or remove
// children.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive until it has left the stage and let go of us.
    RefPtr<Node> keep(child);
    // A child of a running node is not running yet while we are entering.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the node's callbacks stay registered but paused, ready to resume if it
    // enters again.
    if (cleanup) child->cleanup();
    // Looked up only now, since the hooks above may have detached the child already or reshuffled
    // the list; the reference is then released just once.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
}

// --- life cycle

void Node::onEnter() {
    // Running before the children enter: a node their enter hooks add to us
    // enters through addChild. Children may be added or removed meanwhile,
    // so walk a copy and skip those that have entered already.
    resumeSchedulerAndActions();
    running_ = true;
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their hooks is not entered.
    running_ = false;
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    // The copied references keep the children alive and the walk valid if a cleanup override
    // changes the list.
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids) child->cleanup();
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused; onEnter resumes it.
    ActionManager::instance().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { ActionManager::instance().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { ActionManager::instance().removeAction(action); }

void Node::stopActionByTag(int tag) { ActionManager::instance().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) { return ActionManager::instance().getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const { return ActionManager::instance().numberOfRunningActionsInTarget(this); }

// --- scheduling

void Node::schedule(Callback fn, const std::string& key, float interval, unsigned repeat, float delay) {
    Scheduler::instance().schedule(this, key, std::move(fn), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(Callback fn, const std::string& key, float delay) {
    // Repeat 0 means no run after the first, so the timer retires once it has fired.
    Scheduler::instance().schedule(this, key, std::move(fn), 0, 0, delay, !running_);
}

void Node::unschedule(const std::string& key) { Scheduler::instance().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(const_cast<Node*>(this), key);
}

void Node::unscheduleAllSelectors() { Scheduler::instance().unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare pointer to the node; the destructor unschedules it before the
    // pointer goes stale.
    Scheduler::instance().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() { Scheduler::instance().unscheduleUpdate(this); }

void Node::pauseSchedulerAndActions() {
    Scheduler::instance().pauseTarget(this);
    ActionManager::instance().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::instance().resumeTarget(this);
    ActionManager::instance().resumeTarget(this);
}

// --- transforms

Affine Node::nodeToParentTransform() const {
    if (transformDirty_) {
        Vec2 pivot = getAnchorPointInPoints();
        // Adding the pivot cancels the shift made below, so position places the bottom-left
        // corner. Unrotated at scale 1, position (10, 20) and pivot (100, 50) give pos (110, 70)
        // and a translation of (10, 20).
        Vec2 pos = ignoreAnchor_ ? position_ + pivot : position_;
        float c = 1, s = 0;
        if (rotation_ != 0) {
            float r = rotation_ * kDegToRad;
            c = std::cos(r);
            s = std::sin(r);
        }
        // Clockwise rotation in a y-up space, scaled, about the anchor.
        Affine t;
        t.a = c * scaleX_;
        t.b = -s * scaleX_;
        t.c = s * scaleY_;
        t.d = c * scaleY_;
        // Chosen so that the pivot lands on pos whatever the rotation and scale. At 90 degrees c
        // is 0 and s is 1, so with unit scale an offset of (0, 1) from the pivot becomes (1, 0),
        // which is clockwise.
        t.tx = pos.x - (t.a * pivot.x + t.c * pivot.y);
        t.ty = pos.y - (t.b * pivot.x + t.d * pivot.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

Affine Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Parents are applied after the node's own transform, from the inside out. Nothing is cached
    // beyond each local transform, so the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// --- drawing

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    // Skips the whole subtree, whatever the children's own visibility.
    if (!visible_) return;
    Affine world = nodeToParentTransform().concat(parentTransform);
    sortAllChildren();
    // Nodes leave the tree from updates and callbacks, not while drawing,
    // so the list is walked in place.
    const std::size_t n = children_.size();
    std::size_t i = 0;
    // Relies on the sort above having put negative z first. With children at -1, 0 and 2, the
    // first is drawn behind this node and the other two over it.
    for (; i < n && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < n; ++i) children_[i]->visit(renderer, world);
}

} // namespace eng
