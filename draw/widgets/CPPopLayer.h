#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class LayerColor;
}

namespace ZarvelDraw {

// A modal layer: a black mask that fades in to dim the screen, and a
// content node. While it is on stage it claims every touch at priority
// -128, so nothing below it is touched; controls inside its content that
// use the same priority (CPMenuControlButton) are registered after it and
// so still get theirs.
class CPPopLayer : public eng::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr std::uint8_t kMaskOpacity = 90;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr int kMaskFadeTag = 0xC9F1;

    virtual bool initWithWidthAndHeight(float width, float height);
    virtual void show(bool animated);
    // With remove, the layer leaves its parent once the mask has faded.
    virtual void hide(bool animated, bool remove);
    virtual eng::Node* getSubNode() const { return subNode_; }
    // Replaces the content: anchor (0.5, 0.5), centred in the layer.
    virtual void setSubNode(eng::Node* node);

    eng::LayerColor* getMaskLayer() const { return maskLayer_; }

    bool touchBegan(eng::Touch* touch) override { return true; }

protected:
    CPPopLayer() = default;
    float width_ = 0, height_ = 0;

private:
    eng::LayerColor* maskLayer_ = nullptr; // child
    eng::Node* subNode_ = nullptr;         // child
};

} // namespace ZarvelDraw
