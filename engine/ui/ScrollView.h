#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace eng {

class ScrollView;

// Told of every change of the content offset: drags, deceleration,
// bounce-back and animated or direct setContentOffset calls.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

enum class ScrollViewDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

// A window of viewSize onto a larger container node. The content offset is
// the container's position: (0, 0) shows the container's lower-left corner,
// and the offset runs from minContainerOffset() (the container's top-right
// corner in view) to (0, 0).
//
// One finger drags the container along the allowed direction; while it does,
// isDragging() is true. After the finger lifts the container glides to a
// stop and then, if it was pulled past an edge, moves back within bounds
// (bounceable), or it never leaves the bounds (not bounceable). The view is
// a targeted touch handler at its touch priority (0 by default) that claims
// touches inside its view rectangle without swallowing them, so the
// container's menus see them too. What the container draws outside the view
// rectangle is clipped (when the target has a stencil).
class ScrollView : public Layer {
public:
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init() override;
    ~ScrollView() override;
    // A null container becomes an empty layer anchored at its lower-left.
    virtual bool initWithViewSize(Size viewSize, Node* container);

    Vec2 getContentOffset() const;
    // Animated: moves there in 0.15 s, telling the delegate every frame.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Recomputes how far a drag may pull past the edges; call after
    // changing the container's size.
    void updateInset();

    Size getViewSize() const { return viewSize_; }
    void setViewSize(Size size);
    Node* getContainer() const { return container_; }
    // Replaces the container (a child of the view; null is ignored).
    void setContainer(Node* container);

    ScrollViewDirection getDirection() const { return direction_; }
    void setDirection(ScrollViewDirection d) { direction_ = d; }
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool on) { bounceable_ = on; }
    bool isClippingToBounds() const { return clipping_; }
    void setClippingToBounds(bool on) { clipping_ = on; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; } // not owned

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // The view rectangle in world space.
    Rect getViewRect() const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void removeAllChildrenWithCleanup(bool cleanup = true) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;

protected:
    ScrollView() = default;
    // Moves the container back within bounds.
    void relocateContainer(bool animated);

private:
    static constexpr int kNoTouch = -1;
    void deaccelerateStep();
    void stopAnimatedScroll();
    void endTouch();
    void forgetContainer();
    Vec2 clampOffset(Vec2 offset) const;
    void didScroll();

    Node* container_ = nullptr; // child
    ScrollViewDelegate* delegate_ = nullptr;
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    int touchId_ = kNoTouch; // the finger being followed
    Vec2 touchPoint_;        // its last location in view space
    Vec2 scrollDistance_;    // the last move, carried on after release
    Vec2 maxInset_, minInset_;
};

} // namespace eng
