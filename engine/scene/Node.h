#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Scheduler;
class ActionManager;

inline constexpr int kNodeTagInvalid = -1;

// The scene graph's base. A parent retains its children. Coordinates are
// design points, y up; rotation is in degrees, clockwise.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- identity and order
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int z); // reorders within the parent
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

    // --- geometry
    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPointInPoints() const;
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s);
    float getScale() const { return scaleX_; } // meaningful when x == y
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void ignoreAnchorPointForPosition(bool ignore);
    Rect boundingBox() const; // in the parent's space

    // --- appearance
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v);
    virtual std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o);
    virtual Color3B getColor() const { return color_; }
    virtual void setColor(Color3B c);
    // Opacity and colour as drawn: multiplied by the parent's when the
    // parent cascades (menus do; other nodes do not by default).
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

    // --- hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const; // sorted by (z, arrival)
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void setParent(Node* p) { parent_ = p; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    void sortAllChildren();

    // --- life cycle (the director calls these as scenes come and go)
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops this node's actions and callbacks and those of its children.
    virtual void cleanup();

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned numberOfRunningActions() const;

    // --- scheduling; callbacks of a node that is not running do not fire
    using Callback = std::function<void(float dt)>;
    // interval 0 = every frame; repeat = extra runs after the first
    // (kRepeatForever for no limit); delay before the first run.
    void schedule(Callback fn, const std::string& key, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(Callback fn, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    void scheduleUpdate(); // calls update(dt) every frame
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    // --- transforms
    Affine nodeToParentTransform() const;
    Affine parentToNodeTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const; // relative to the anchor
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;

    // --- drawing: visit() sorts children, draws those below z 0, itself,
    // then the rest, each with its own transform. Nodes that draw override
    // draw(); nodes that wrap their children (clipping, targets) override visit().
    virtual void visit(Renderer& renderer, const Affine& parentTransform);
    virtual void draw(Renderer& renderer, const Affine& worldTransform) {}

    // The name of the picture or frame this node shows, empty when none.
    // The script driver finds nodes by it.
    virtual std::string shownImageName() const { return {}; }

    // Free slot for whoever builds the node (never owned, never read by the engine).
    void* getUserData() const { return userData_; }
    void setUserData(void* p) { userData_ = p; }

protected:
    Node();
    void markTransformDirty() { transformDirty_ = true; }

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    int tag_ = kNodeTagInvalid;
    int zOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool reorderDirty_ = false;
    mutable bool transformDirty_ = true;
    mutable Affine transform_;
    std::uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_ = kWhite, displayedColor_ = kWhite;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    void* userData_ = nullptr;
};

} // namespace eng
