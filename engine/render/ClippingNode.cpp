/*
 * Draws a stencil node into a clip mask, then the node's own children through that mask. The
 * renderer calls must keep their order: mask, stencil, content, children, end. The stencil is
 * passed the same enter and exit calls as this node, and one swapped in or out while running gets
 * the call it would otherwise miss.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() {
    return createWithInit(new ClippingNode(), [](ClippingNode* n) { return n->init(); });
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* n = create();
    if (n) n->setStencil(stencil);
    return n;
}

bool ClippingNode::init() { return Node::init(); }

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // Retained before the old stencil is released, in case that release drops the last other hold
    // on the new one.
    if (stencil) stencil->retain();
    if (stencil_) {
        if (isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

// The stencil is not a child, but it runs with us so that its actions move it.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isVisible()) return;
    if (!stencil_ || !renderer.beginClipMask(alphaThreshold_, inverted_)) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // Places the stencil in this node's space, as a child would be.
    const Affine world = nodeToParentTransform().concat(parentTransform);
    stencil_->visit(renderer, world);
    renderer.beginClipContent();
    Node::visit(renderer, parentTransform);
    renderer.endClip();
}

} // namespace eng
