/*
 * Slides the content of a pop layer in from its top edge and out again, on top of the mask fade
 * that the base class runs. Setting the content parks it at the layer's height, show drops it to a
 * resting place, and hide sends it back up. Drop and rise share one tag, so starting either one
 * first stops the other.
 */
#include "draw/widgets/CPDropDownPopLayer.h"

#include "engine/actions/Actions.h"

using namespace eng;

namespace ZarvelDraw {

namespace {
constexpr float kEaseRate = 1.5f;
constexpr float kHideEaseRate = 1.8f;
constexpr int kSquashTag = 0xC9F3;
} // namespace

CPDropDownPopLayer* CPDropDownPopLayer::create(float width, float height) {
    return createWithInit(new CPDropDownPopLayer(),
                          [&](CPDropDownPopLayer* p) { return p->initWithWidthAndHeight(width, height); });
}

Vec2 CPDropDownPopLayer::restingPlace() const {
    Node* node = getSubNode();
    return Vec2(node->getPosition().x, (height_ - node->getContentSize().height) / 2);
}

// Needs content to be set: show and hide both check for null before they call it.
void CPDropDownPopLayer::stopDrop() {
    Node* node = getSubNode();
    node->stopActionByTag(kDropTag);
    node->stopActionByTag(kSquashTag);
}

void CPDropDownPopLayer::setSubNode(Node* node) {
    // The base call centres the content and so must come first; only its x is kept.
    CPPopLayer::setSubNode(node);
    if (node) node->setPosition(node->getPosition().x, height_);
}

void CPDropDownPopLayer::show(bool animated) {
    CPPopLayer::show(animated);
    Node* node = getSubNode();
    if (!node) return;
    stopDrop();
    const Vec2 rest = restingPlace();
    if (!animated) {
        node->setPosition(rest);
        return;
    }
    const float t = kStepSeconds;
    node->setScaleY(0.8f);
    Action* squash = Sequence::create({
        EaseIn::create(ScaleTo::create(t, 1.0f, 1.1f), kEaseRate),
        ScaleTo::create(t, 1.0f, 0.9f),
        EaseOut::create(ScaleTo::create(t, 1.0f, 1.0f), kEaseRate),
    });
    squash->setTag(kSquashTag);
    // With a resting y of 100 the content falls to 40, rebounds to 140 and settles at 100, each
    // leg in step with one leg of the squash.
    Action* drop = Sequence::create({
        EaseIn::create(MoveTo::create(t, Vec2(rest.x, rest.y - 60)), kEaseRate),
        MoveTo::create(t, Vec2(rest.x, rest.y + 40)),
        EaseOut::create(MoveTo::create(t, rest), kEaseRate),
    });
    drop->setTag(kDropTag);
    node->runAction(squash);
    node->runAction(drop);
}

void CPDropDownPopLayer::hide(bool animated, bool remove) {
    // Kept alive: the target may drop its last hold on this layer.
    RefPtr<CPDropDownPopLayer> keep(this);
    cpNotify(willHideTarget_, willHideSelector_, this);
    Node* node = getSubNode();
    if (node) {
        stopDrop();
        node->setScaleY(1.0f); // hidden mid-drop: no squash left behind
    }
    CPPopLayer::hide(animated, remove);
    // An unanimated hide with remove has already taken the layer off its parent here, so there is
    // nothing left to move.
    if (!node || !getParent()) return;
    const Vec2 above(node->getPosition().x, height_);
    if (!animated) {
        node->setPosition(above);
        return;
    }
    // Lasts as long as the mask fade, whose end may remove the layer; a longer rise would be cut
    // off.
    Action* rise = EaseInOut::create(MoveTo::create(kHideSeconds, above), kHideEaseRate);
    rise->setTag(kDropTag);
    node->runAction(rise);
}

} // namespace ZarvelDraw
