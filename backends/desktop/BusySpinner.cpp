/*
 * Shows a ring of fading dots on a dark box in the overlay and turns it while it is being drawn.
 * show() and hide() record the wish and add or remove the node, which is found by its tag rather
 * than by a kept pointer. The node centres itself and advances the ring on each visit.
 */
#include "backends/desktop/BusySpinner.h"

#include "engine/director/Director.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/LayerColor.h"

#include <cmath>

namespace desktop {
namespace {

constexpr int kDots = 8;
constexpr float kRadius = 16.0f, kDot = 6.0f, kBox = 56.0f;
constexpr int kFramesPerStep = 6; // one dot further every 0.1 s at 60 frames a second

// Steps by frames drawn, not by the clock, so headless frames are repeatable.
class SpinnerNode : public eng::Node {
public:
    static SpinnerNode* create() {
        return eng::createWithInit(new SpinnerNode(), [](SpinnerNode* n) { return n->build(); });
    }

    void visit(eng::Renderer& renderer, const eng::Affine& parent) override {
        const auto& d = eng::Director::instance();
        const eng::Vec2 o = d.getVisibleOrigin();
        const eng::Size s = d.getVisibleSize();
        setPosition(o.x + s.width / 2, o.y + s.height / 2);
        // Frames 0 to 5 give step 0, frames 6 to 11 give step 1 or -45 degrees, and frame 48 is
        // back at step 0.
        if (ring_) ring_->setRotation(-360.0f / kDots * static_cast<float>(frames_++ / kFramesPerStep % kDots));
        Node::visit(renderer, parent);
    }

private:
    bool build() {
        if (!Node::init()) return false;
        auto* box = eng::LayerColor::create(eng::Color4B{0, 0, 0, 150}, kBox, kBox);
        if (!box) return false;
        // Shifts the 56 point box by -28 both ways, so that its middle lies on this node's origin,
        // where the ring turns.
        box->setPosition(-kBox / 2, -kBox / 2);
        addChild(box);
        ring_ = eng::Node::create();
        if (!ring_) return false;
        addChild(ring_);
        // Alpha drops by 200 / 8 = 25 a dot, from 255 for dot 0 to 80 for dot 7.
        for (int i = 0; i < kDots; ++i) {
            // Fading tail: the leading dot is brightest.
            const auto alpha = static_cast<std::uint8_t>(255 - i * (200 / kDots));
            auto* dot = eng::LayerColor::create(eng::Color4B{255, 255, 255, alpha}, kDot, kDot);
            if (!dot) return false;
            const float a = static_cast<float>(M_PI) / 2 + 2 * static_cast<float>(M_PI) * i / kDots;
            // Half a dot is taken off because the position is the dot's corner: dot 0, at a
            // quarter turn, lands near (-3, 13).
            dot->setPosition(kRadius * std::cos(a) - kDot / 2, kRadius * std::sin(a) - kDot / 2);
            ring_->addChild(dot);
        }
        return true;
    }

    eng::Node* ring_ = nullptr; // a child, owned by this node
    unsigned frames_ = 0;
};

} // namespace

void BusySpinner::show() {
    shown_ = true;
    eng::Node* overlay = eng::platform::overlay();
    // A second show() keeps the spinner already there, so one hide() is enough.
    if (!overlay || overlay->getChildByTag(kOverlayTag)) return;
    if (auto* spinner = SpinnerNode::create()) overlay->addChild(spinner, 1, kOverlayTag);
}

void BusySpinner::hide() {
    shown_ = false;
    if (eng::Node* overlay = eng::platform::overlay()) overlay->removeChildByTag(kOverlayTag, true);
}

} // namespace desktop
