/*
 * Converts sizes and points between the window, the scaled box layer and a background inside it. A
 * null node or a scale that is not positive leaves the nodes untouched.
 */
#include "decoration/family/OrnamentBackdrop.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

using namespace eng;

namespace {
// Points of the window per point of the node (uniform scale, no rotation).
float worldScale(const Node* n) { return n->convertToWorldSpace(Vec2(1, 0)).x - n->convertToWorldSpace(Vec2()).x; }
} // namespace

namespace OrnamentBackdrop {

void coverWindow(Node* background, Node* boxLayer) {
    if (!background || !boxLayer) return;
    const float s = worldScale(boxLayer);
    if (!(s > 0)) return;
    background->setAnchorPoint(Vec2(0, 0));
    // Cancels the box's scale: at 0.8 the background gets 1.25.
    background->setScale(1 / s);
    background->setPosition(boxLayer->convertToNodeSpace(Vec2()));
}

void placeAtBoxPoint(Node* child, Node* background, Node* boxLayer, float boxX, float boxY) {
    if (!child || !background || !boxLayer) return;
    const float s = worldScale(background);
    if (!(s > 0)) return;
    child->setScale(worldScale(boxLayer) / s);
    child->setPosition(background->convertToNodeSpace(boxLayer->convertToWorldSpace(Vec2(boxX, boxY))));
}

void spanWindowWidth(Node* strip) {
    if (!strip || !strip->getParent()) return;
    // Measured without the strip's own scale, so repeated calls agree: 320 points at 0.9 make 288,
    // and a window 400 wide wants about 1.39.
    const float width = strip->getContentSize().width * worldScale(strip->getParent());
    if (!(width > 0)) return;
    const float wanted = Director::instance().getWinSize().width / width;
    if (wanted > strip->getScaleX()) strip->setScaleX(wanted);
}

} // namespace OrnamentBackdrop
