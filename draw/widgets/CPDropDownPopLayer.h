#pragma once

#include "draw/widgets/CPPopLayer.h"
#include "draw/widgets/CPSelector.h"

namespace ZarvelDraw {

// A pop layer whose content drops in from above the screen, overshoots,
// bounces and settles in 0.4 s, squashing and stretching as it goes, and
// rises out of sight again when hidden. Whoever opened it is told as soon
// as it starts to hide.
class CPDropDownPopLayer : public CPPopLayer {
public:
    static constexpr float kStepSeconds = 2.0f / 15.0f;
    static constexpr float kHideSeconds = 0.4f;
    static constexpr int kDropTag = 0xC9F2;

    static CPDropDownPopLayer* create(float width, float height);

    void show(bool animated) override;
    // Tells the will-hide target first, before any animation starts.
    void hide(bool animated, bool remove) override;
    // Also moves the content out of sight above the layer.
    void setSubNode(eng::Node* node) override;

    void setWillHideTarget(eng::Ref* target, CPSelector selector) {
        willHideTarget_ = target;
        willHideSelector_ = selector;
    }

private:
    CPDropDownPopLayer() = default;
    eng::Vec2 restingPlace() const;
    void stopDrop();

    eng::Ref* willHideTarget_ = nullptr; // not owned
    CPSelector willHideSelector_ = nullptr;
};

} // namespace ZarvelDraw
