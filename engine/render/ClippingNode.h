#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Shows its children only where its stencil node draws. With an alpha
// threshold below 1 only the stencil's pixels whose alpha is above the
// threshold count; at 1 its whole quads do. Inverted shows the children
// outside the stencil instead. On a target without a stencil buffer the
// children are drawn unclipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float t) { alphaThreshold_ = t; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool on) { inverted_ = on; }

    void visit(Renderer& renderer, const Affine& parentTransform) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    ClippingNode() = default;

private:
    Node* stencil_ = nullptr; // retained; not a child
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace eng
