/*
 * Scales layers to fit the director's window, and converts or limits node positions in it. The
 * corner and edge scalers share one helper, which combines the fit scale with a share of the
 * leftover space. The window size is read on each call, so a layer placed earlier does not follow
 * a later change.
 */
#include "shell/layout/RVUtilities.h"

#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/layout/DesignSize.h"

#include <algorithm>

namespace {
eng::Size window() { return eng::Director::instance().getWinSize(); }

// fx and fy are the shares of leftover space put left of and below the layer. A 320x480 box in a
// 320x568 window gets scale 1 and leaves 88 points of height, so fy 1 gives y = 88. Both sides of
// size must be non-zero, as the scale divides by them.
void pin(eng::Node* layer, eng::Size size, float fx, float fy) {
    if (!layer) return;
    eng::Size win = window();
    float s = RVUtilities::calculateFitScaleTimes(size);
    layer->setAnchorPoint(eng::Vec2(0, 0));
    layer->setScale(s);
    layer->setPosition((win.width - s * size.width) * fx, (win.height - s * size.height) * fy);
}
} // namespace

float RVUtilities::calculateFitScaleTimes(eng::Size size) {
    eng::Size win = window();
    return std::min(win.width / size.width, win.height / size.height);
}

float RVUtilities::calculateFillScaleTimes(eng::Size size) {
    eng::Size win = window();
    // The larger ratio covers both sides, so the other side may overhang.
    return std::max(win.width / size.width, win.height / size.height);
}

void RVUtilities::scaleLayerToLeftbottom(eng::Node* layer, eng::Size size) { pin(layer, size, 0, 0); }
void RVUtilities::scaleLayerToRightbottom(eng::Node* layer, eng::Size size) { pin(layer, size, 1, 0); }
void RVUtilities::scaleLayerToLeftTop(eng::Node* layer, eng::Size size) { pin(layer, size, 0, 1); }
void RVUtilities::scaleLayerToRightTop(eng::Node* layer, eng::Size size) { pin(layer, size, 1, 1); }
void RVUtilities::scaleLayerToMiddleTop(eng::Node* layer, eng::Size size) { pin(layer, size, 0.5f, 1); }
void RVUtilities::scaleLayerToMiddleBottom(eng::Node* layer, eng::Size size) { pin(layer, size, 0.5f, 0); }

eng::Vec2 RVUtilities::getLocationByTouchesInNode(const eng::TouchSet& touches, eng::Node* node) {
    if (touches.empty() || !node) return eng::Vec2();
    // Touches already arrive in design coordinates, origin bottom-left.
    return node->convertToNodeSpace(touches.front()->getLocation());
}

std::string RVUtilities::convertIntToString(int n) { return std::to_string(n); }

// Limits only the node's position point, so its picture may still stick out. A position already
// inside is not rewritten.
void RVUtilities::keepInsideWindow(eng::Node* node) {
    eng::Node* parent = node ? node->getParent() : nullptr;
    if (!parent) return;
    const eng::Size win = window();
    const eng::Vec2 world = parent->convertToWorldSpace(node->getPosition());
    const eng::Vec2 inside(std::clamp(world.x, 0.0f, win.width), std::clamp(world.y, 0.0f, win.height));
    if (inside.x != world.x || inside.y != world.y) node->setPosition(parent->convertToNodeSpace(inside));
}

void RVUtilities::addAdvert(eng::Node* node) {
    bridge::ShellBridge* shell = bridge::currentShell();
    if (!node || !shell || !shell->drawsAdvertPlaceholder()) return;
    eng::Sprite* ad = eng::Sprite::create("ui_adt.png");
    if (!ad) return;
    ad->setAnchorPoint(eng::Vec2(0.5f, 1));
    ad->setPosition(kDesignSize.width / 2, kDesignSize.height);
    node->addChild(ad, 20);
}
