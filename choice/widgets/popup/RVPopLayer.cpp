#include "choice/widgets/popup/RVPopLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Visibility.h"

namespace RVUI {

RVPopLayer* RVPopLayer::create() {
    return eng::createWithInit(new RVPopLayer(), [](RVPopLayer* l) { return l->init(); });
}

bool RVPopLayer::init() {
    if (!initWithColor(eng::Color4B{0, 0, 0, 0}, 0, 0)) return false;
    setContentSize(eng::Director::instance().getWinSize());
    // One touch at a time, ahead of the scene's menus registered before us,
    // and swallowed once claimed.
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    isSelfDismiss_ = true;
    backgroundSprite_ = nullptr;
    return true;
}

void RVPopLayer::removeFromParent() {
    // Keep the sprite reachable: removing us may drop its last other owner.
    eng::Node* sprite = backgroundSprite_;
    eng::RefPtr<eng::Node> keep(sprite);
    eng::RefPtr<RVPopLayer> self(this);
    if (getParent()) removeFromParentAndCleanup(true);
    if (sprite && sprite->getParent()) sprite->removeFromParentAndCleanup(true);
}

void RVPopLayer::closeView(eng::Node*) { removeFromParent(); }

void RVPopLayer::goBackCallBack(eng::MenuItem*) { removeFromParent(); }

bool RVPopLayer::claimsEveryTouch() const { return eng::visibleWithAncestors(this); }

bool RVPopLayer::touchBegan(eng::Touch*) {
    if (!eng::visibleWithAncestors(this)) return false;
    if (isSelfDismiss_) removeFromParent();
    return true;
}

} // namespace RVUI
