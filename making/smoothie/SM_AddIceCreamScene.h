#pragma once

#include "engine/base/Ref.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Node;
class Scene;
class Sprite;
} // namespace eng
class KWMessageSprite;
class RVBgLayer;

// The cream topping: the first tap anywhere sends the cream gun over the
// cup three times, each pass laying a layer of cream strip by strip; then
// the next button goes on to the decoration scene.
class SM_AddIceCreamScene : public RVKeyPadScence {
public:
    static eng::Scene* scene();
    static SM_AddIceCreamScene* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches) override;
    void showAnimation2();
    void showAnimation3();
    void showNextButton();
    void OnNextMenuClick(eng::MenuItem* sender);

    // For tests.
    bool getIsReadyForTap() const { return isReadyForTap; }
    eng::Sprite* getCreamGun() const { return creamGun; }
    eng::Sprite* getCreamLayer(int n) const { return n >= 1 && n <= 3 ? creamLayers[n - 1] : nullptr; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    KWMessageSprite* getMessageSprite() const { return messageSprite; }

    // The cup and all that is laid on it (smoothie, cream, the gun's passes)
    // stand this fraction of the box higher, so that a cup's foot clears the
    // bottom edge.
    static constexpr float kCupLift = 0.04f;

private:
    SM_AddIceCreamScene() = default;
    void startCreamLayer(int n, const char* file, int zOrder, void (SM_AddIceCreamScene::*then)());
    void sweepGun(float fromX, float fromY, float toX, float toY);

    eng::RefPtr<RVBgLayer> backgroundLayer_;
    eng::Sprite* cupSprite = nullptr;
    eng::Sprite* smoothieSprite = nullptr;
    eng::Sprite* creamGun = nullptr;
    eng::Sprite* creamLayers[3] = {nullptr, nullptr, nullptr};
    eng::MenuItem* nextItem = nullptr;
    KWMessageSprite* messageSprite = nullptr;
    bool isReadyForTap = true;
    bool leaving_ = false;
    // The filled cup the filling scene handed over, kept out of sight
    // (this scene draws its own) and handed on to the decoration scene.
    eng::RefPtr<eng::Node> handedCup_;
    HeldLayer cupLayer_, gunLayer_, emptyLayer_;
};
