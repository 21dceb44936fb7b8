#pragma once

#include "engine/render/LayerColor.h"

namespace eng {
class MenuItem;
}

namespace RVUI {

class PopLayerCloseDelegate {
public:
    virtual ~PopLayerCloseDelegate() = default;
    virtual void closeView(eng::Node* node) = 0;
};

// The game's modal layer: while it is on screen it takes every touch that
// nothing in front of it claimed, so the scene below cannot be touched.
class RVPopLayer : public eng::LayerColor, public PopLayerCloseDelegate {
public:
    static RVPopLayer* create();
    bool init() override;

    void setIsSelfDismiss(bool on) { isSelfDismiss_ = on; }
    bool getIsSelfDismiss() const { return isSelfDismiss_; }
    // Belongs to the pop-up but lives elsewhere in the tree; not owned,
    // removed together with the layer.
    void setBackgroundSprite(eng::Node* sprite) { backgroundSprite_ = sprite; }
    eng::Node* getBackgroundSprite() const { return backgroundSprite_; }

    void removeFromParent();
    void closeView(eng::Node* node) override;
    void goBackCallBack(eng::MenuItem* sender);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch*) override {}
    void touchEnded(eng::Touch*) override {}
    void touchCancelled(eng::Touch*) override {}
    bool claimsEveryTouch() const override;

    static constexpr int kTouchPriority = -128;

private:
    bool isSelfDismiss_ = true;
    eng::Node* backgroundSprite_ = nullptr;
};

} // namespace RVUI
