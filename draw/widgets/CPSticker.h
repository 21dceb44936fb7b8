#pragma once

#include "engine/render/Sprite.h"

namespace eng {
class RenderTexture;
}

namespace ZarvelDraw {

// A label (or any node) with an outline and a drop shadow. The outline is
// the node's silhouette in the border colour drawn 18 times around a
// circle of the border width; the shadow is the silhouette of the outline
// (or of the node, without one) in the shadow colour, offset. The sticker
// is as large as all three together.
class CPSticker : public eng::Sprite {
public:
    static CPSticker* create(eng::Node* sprite, float borderWidth, eng::Color4F borderColor, eng::Size shadowOffset,
                             eng::Color4F shadowColor);
    bool initWithSprite(eng::Node* sprite, float borderWidth, eng::Color4F borderColor, eng::Size shadowOffset,
                        eng::Color4F shadowColor);
    ~CPSticker() override;

    virtual eng::Node* getSprite() const { return sprite_; }
    virtual void setSprite(eng::Node* sprite);
    virtual float getBorderWidth() const { return borderWidth_; }
    virtual void setBorderWidth(float width);
    virtual eng::Color4F getBorderColor() const { return borderColor_; }
    virtual void setBorderColor(eng::Color4F color);
    virtual eng::Size getShadowOffset() const { return shadowOffset_; }
    virtual void setShadowOffset(eng::Size offset);
    virtual eng::Color4F getShadowColor() const { return shadowColor_; }
    virtual void setShadowColor(eng::Color4F color);

    eng::RenderTexture* getBorderRenderTexture() const { return borderRenderTexture_; }
    eng::RenderTexture* getShadowRenderTexture() const { return shadowRenderTexture_; }

    // Builds outline and shadow again from the wrapped node as it is now
    // (after its text changed, say).
    void reload();
    // Tints the sticker, the wrapped node, the outline and the shadow.
    void setColor(eng::Color3B color) override;

    static constexpr int kBorderCopies = 18;

protected:
    CPSticker() = default;

private:
    eng::Node* sprite_ = nullptr;                       // retained
    eng::RenderTexture* borderRenderTexture_ = nullptr; // retained
    eng::RenderTexture* shadowRenderTexture_ = nullptr; // retained
    float borderWidth_ = 0;
    eng::Color4F borderColor_{0, 0, 0, 1};
    eng::Size shadowOffset_;
    eng::Color4F shadowColor_{0, 0, 0, 1};
};

// The node's shape in one colour: each pixel is the colour times the
// node's alpha there. A render target of the node's size, placed where the
// node is and as visible as it; null for a node without a size.
eng::RenderTexture* silhouetteOf(eng::Node* node, eng::Color4F color);

} // namespace ZarvelDraw
