#pragma once

#include "engine/base/Ref.h"
#include "props/beverage/BeverageContainerSpriteDelegate.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class MenuItemImage;
class Scene;
class Sprite;
} // namespace eng
class BeverageContainerSprite;
class RVBgLayer;

// The blender jar over the chosen cup: one press of its button pours the
// smoothie into the cup until it is full; next goes on to the cream topping
// and hands the filled cup on.
class SM_FillingSmoothiesScene : public RVKeyPadScence, public BeverageContainerSpriteDelegate {
public:
    static eng::Scene* scene();
    static SM_FillingSmoothiesScene* create();
    bool init() override;
    // A scene that goes mid-pour takes its sound along.
    void onExit() override;

    void pushButtonClick(eng::MenuItem* sender);
    void OnNextMenuClick(eng::MenuItem* sender);

    void didAllBeverageFillInComplete() override;
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}

    // For tests.
    BeverageContainerSprite* getBeverageContainer() const { return beverageContainer; }
    eng::Sprite* getCupSprite() const { return cupSprite; }
    eng::Sprite* getStream() const { return stream; }
    eng::MenuItemImage* getPushItem() const { return pushItem; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    unsigned getPourSoundId() const { return pourSoundId; } // zero once stopped

    static constexpr float kFillFraction = 0.56f;
    static constexpr float kSmoothieStartY = 40;
    // The stream falls from the blender's spout (this fraction of the box) and
    // ends on the smoothie's surface, which its pictures leave this far under
    // their top, never under the cup's inside bottom (over its picture's
    // bottom edge).
    static constexpr float kSpoutY = 0.721f;
    static constexpr float kSurfaceBelowTop = 104;
    static constexpr float kCupInsideBottom = 115;
    static constexpr const char* kStreamFootKey = "smoothie.streamFoot";

private:
    SM_FillingSmoothiesScene() = default;
    void reachCup(eng::Sprite* falling) const;

    eng::RefPtr<RVBgLayer> backgroundLayer_;
    BeverageContainerSprite* beverageContainer = nullptr; // in the prop layer
    eng::Sprite* cupSprite = nullptr;
    eng::Sprite* stream = nullptr; // in this layer once pouring
    eng::MenuItemImage* pushItem = nullptr;
    eng::MenuItem* nextItem = nullptr;
    unsigned pourSoundId = 0;
    bool pouring_ = false;
    bool leaving_ = false;
    HeldLayer propLayer_, emptyLayer_;
};
