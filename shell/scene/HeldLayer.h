#pragma once

namespace eng {
class Layer;
class Node;
} // namespace eng

// An extra layer of a scene layer: made and retained during init, handed
// to the scene by the scene() factory; released on destruction if it was
// never handed over (init failed half way).
class HeldLayer {
public:
    HeldLayer() = default;
    HeldLayer(const HeldLayer&) = delete;
    HeldLayer& operator=(const HeldLayer&) = delete;
    ~HeldLayer();
    bool make();
    eng::Layer* get() const { return layer_; }
    void handTo(eng::Node* scene, int zOrder);

private:
    eng::Layer* layer_ = nullptr;
    bool held_ = false;
};
