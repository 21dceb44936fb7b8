#pragma once

#include "props/beverage/BeverageContainerSpriteDelegate.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

#include <string>

namespace eng {
class Menu;
class MenuItem;
class Scene;
class Sprite;
} // namespace eng
class BeverageContainerSprite;

// The fruit-juice chain's juicer: one press of its button presses the fruit
// down while it shrinks and fades, juice spurts up and falls back, and from
// a second later a stream fills the small glass. When the glass is full the
// next button hands the glass and the fruit number to the ice-cube scene.
class FT_SqueezeJuiceScene : public RVKeyPadScence, public BeverageContainerSpriteDelegate {
public:
    static eng::Scene* scene(unsigned juiceIndex);
    static FT_SqueezeJuiceScene* create();
    bool init() override;
    // Lays the fruit on the squeezer before the layers enter.
    void onEnter() override;
    // A scene that goes mid-squeeze takes its machine and pouring sounds along.
    void onExit() override;

    void startToSqueezeJuice(eng::MenuItem* sender);
    void startToFillJuiceInCup();
    void swapToNextScene(eng::MenuItem* sender);

    void didAllBeverageFillInComplete() override;
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}

    // For tests.
    eng::Sprite* getFruitSprite() const { return fruitSprite; }
    eng::Sprite* getJuiceDropSprite() const { return juiceDropSprite; }
    eng::Sprite* getSqueezerSprite() const { return squeezerSprite; }
    eng::Sprite* getPourStream() const { return pourStream; }
    BeverageContainerSprite* getBeverageContainer() const { return beverageContainer; }
    eng::MenuItem* getPushItem() const { return pushItem; }
    eng::Menu* getPushMenu() const { return pushMenu; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    // Zero once stopped.
    unsigned getMachineSoundId() const { return machineSoundId; }
    unsigned getPourSoundId() const { return pourSoundId; }
    int getGlassGroup() const { return glassGroup; }

    static constexpr float kFruitStepSeconds = 0.1f;
    static constexpr float kSpurtOutStepSeconds = 0.05f;
    static constexpr float kSpurtBackStepSeconds = 0.1f;
    static constexpr float kFillDelaySeconds = 1.0f;

    unsigned juiceIndex = 0; // the fruit, 1 to 8

private:
    FT_SqueezeJuiceScene() = default;
    void squeezeFruitStep();
    void juiceSpurtOutStep();
    void juiceSpurtBackStep();
    std::string juicePicture(const char* format) const;

    int glassIndex = 0;
    int glassGroup = 1;
    bool fruitLaid_ = false;
    bool squeezing_ = false; // the button has been pressed
    bool leaving_ = false;
    eng::Sprite* fruitSprite = nullptr;     // in the prop layer until it has sunk
    eng::Sprite* juiceDropSprite = nullptr; // in the prop layer while it spurts
    eng::Sprite* squeezerSprite = nullptr;
    eng::Sprite* pourStream = nullptr; // in the prop layer while the glass fills
    BeverageContainerSprite* beverageContainer = nullptr;
    eng::MenuItem* pushItem = nullptr;
    eng::Menu* pushMenu = nullptr;
    eng::MenuItem* nextItem = nullptr;
    float squeezeCount = 0;
    float juiceCount = 0;
    unsigned machineSoundId = 0;
    unsigned pourSoundId = 0;
    HeldLayer topLayer_, propLayer_, menuLayer_, buttonLayer_;
};
