#pragma once

#include "engine/base/Geometry.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

#include <functional>

namespace eng {
class Layer;
class MenuItem;
class Node;
class Scene;
} // namespace eng
class RVBgLayer;

// What the ice-pop maker and the freezer have in common: three working
// layers of the design box (bottom, buttons, top with the advert frame),
// the mould the scene before hands over, and a next button that appears
// when the machine is done and leads on once.
class IcePopMachineScene : public RVKeyPadScence {
public:
    bool init() override;
    // Sounds a machine started never outlive its scene.
    void onExit() override;

    eng::Layer* getBottomLayer() const { return bottomLayer_.get(); }
    eng::Layer* getButtonLayer() const { return buttonLayer_.get(); }
    eng::Layer* getTopLayer() const { return topLayer_.get(); }
    RVBgLayer* getBackground() const { return background_; }
    eng::Node* getMould() const { return mould_; }
    eng::MenuItem* getNextItem() const { return nextItem_; } // null until the machine is done

    static constexpr int kMouldZOrder = 2;

protected:
    // The factory's body: a scene holding, all at z 0 and in this order, the
    // layer, the background picture and the three working layers; then the
    // mould taken over into the bottom layer at `mouldAt` (fractions of the
    // box). Null, with the mould left where it was, when anything fails.
    static eng::Scene* assemble(IcePopMachineScene* layer, const char* background, eng::Node* mould, eng::Vec2 mouldAt);
    // The next button in the bottom-right corner; a second call adds none.
    void addNextButton(std::function<void()> onPress);
    // The click, then the scene after `sceneName` in its chain slides in.
    // Pressed again, or again during the slide, it builds nothing more.
    void goOn(const char* sceneName);
    virtual void stopSounds() {}

private:
    HeldLayer bottomLayer_, buttonLayer_, topLayer_;
    RVBgLayer* background_ = nullptr; // the scene's child
    eng::Node* mould_ = nullptr;      // the bottom layer's child
    eng::MenuItem* nextItem_ = nullptr;
    bool leaving_ = false;
};
