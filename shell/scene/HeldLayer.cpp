/*
 * Holds one reference of its own on a layer from make() until handTo() gives it to a scene or the
 * destructor runs.
 */
#include "shell/scene/HeldLayer.h"

#include "engine/scene/Layer.h"

HeldLayer::~HeldLayer() {
    if (held_) layer_->release();
}

bool HeldLayer::make() {
    layer_ = eng::Layer::create();
    if (!layer_) return false;
    layer_->retain();
    held_ = true;
    return true;
}

void HeldLayer::handTo(eng::Node* scene, int zOrder) {
    if (!held_) return;
    if (scene) scene->addChild(layer_, zOrder);
    layer_->release();
    held_ = false;
    if (!scene) layer_ = nullptr;
}
