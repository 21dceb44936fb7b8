/*
 * Lays a mask behind a replaceable content node and fades it in and out. Show and hide work on the
 * mask alone and leave the content where it is; neither adds the layer to a parent. Both first
 * stop the fade in progress, so the latest call wins.
 */
#include "draw/widgets/CPPopLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"

using namespace eng;

namespace ZarvelDraw {

bool CPPopLayer::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    width_ = width;
    height_ = height;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(Size(width, height));
    maskLayer_ = LayerColor::create(Color4B{0, 0, 0, 0}, width, height);
    if (!maskLayer_) return false;
    maskLayer_->setPosition(0, 0);
    maskLayer_->setOpacity(0);
    addChild(maskLayer_, -999);
    return true;
}

// Null just takes the present content away. The node's size is read here once, so content that is
// resized later is not centred again.
void CPPopLayer::setSubNode(Node* node) {
    if (subNode_) removeChild(subNode_, true);
    subNode_ = node;
    if (!node) return;
    const Size s = node->getContentSize();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition((width_ - s.width) / 2, (height_ - s.height) / 2);
    addChild(node, 0);
}

void CPPopLayer::show(bool animated) {
    // A fade left by hide may end in the layer's removal; stopping it keeps a layer that is shown
    // again on stage.
    maskLayer_->stopActionByTag(kMaskFadeTag);
    if (!animated) {
        maskLayer_->setOpacity(kMaskOpacity);
        return;
    }
    Action* fade = FadeTo::create(kFadeSeconds, kMaskOpacity);
    fade->setTag(kMaskFadeTag);
    maskLayer_->runAction(fade);
}

void CPPopLayer::hide(bool animated, bool remove) {
    maskLayer_->stopActionByTag(kMaskFadeTag);
    if (!animated) {
        maskLayer_->setOpacity(0);
        if (remove && getParent()) removeFromParentAndCleanup(true);
        return;
    }
    std::vector<FiniteTimeAction*> steps{FadeTo::create(kFadeSeconds, 0)};
    if (remove)
        steps.push_back(CallFunc::create([this] {
            // The parent may be gone by now. The removal can free the layer, so nothing follows
            // it.
            if (getParent()) removeFromParentAndCleanup(true);
        }));
    Action* fade = Sequence::createWithArray(steps);
    fade->setTag(kMaskFadeTag);
    maskLayer_->runAction(fade);
}

} // namespace ZarvelDraw
