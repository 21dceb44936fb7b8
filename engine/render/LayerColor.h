#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace eng {

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create(); // transparent black, window-sized
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    virtual bool initWithColor(Color4B color, float width, float height);

    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    void draw(Renderer& renderer, const Affine& worldTransform) override;

protected:
    LayerColor() = default;

private:
    BlendFunc blend_ = kBlendPremultiplied;
};

} // namespace eng
