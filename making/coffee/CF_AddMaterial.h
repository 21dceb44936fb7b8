#pragma once

#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// The coffee chain's fourth step: the dispenser's one button pours water or
// milk into the coffee, whose picture cross-fades to the finished drink;
// then the next button leads to the decoration. Which button shows depends
// on the kind (milk or water) and the temperature (cup or iced glass).
class CF_AddMaterial : public RVKeyPadScence {
public:
    static eng::Scene* scene();
    static CF_AddMaterial* create();
    bool init() override;

    void addHotWater(eng::MenuItem* sender);
    void addHotMilk(eng::MenuItem* sender);
    void addColdWater(eng::MenuItem* sender);
    void addColdMilk(eng::MenuItem* sender);
    void showNextButton();
    void onNextMenuClick(eng::MenuItem* sender);

    eng::MenuItem* getHotWaterItem() const { return hotWaterItem; }
    eng::MenuItem* getHotMilkItem() const { return hotMilkItem; }
    eng::MenuItem* getColdWaterItem() const { return coldWaterItem; }
    eng::MenuItem* getColdMilkItem() const { return coldMilkItem; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    eng::Sprite* getCoffeeSprite() const { return coffeeSprite; }
    // The stream of the addition on offer.
    eng::Sprite* activeStream() const;

private:
    CF_AddMaterial() = default;

    // One row of the additions table.
    struct Addition {
        const char* streamFormat; // "..._%d.png", frames 1 to 4
        const char* drink;        // the finished drink's picture
        float drinkY;             // its height, a fraction of the box
        float fadeSeconds;
    };
    void pour(eng::MenuItem* pressed, const Addition& addition, eng::Sprite*& stream);
    bool milk() const;
    bool hot() const;

    eng::MenuItem* hotWaterItem = nullptr;
    eng::MenuItem* hotMilkItem = nullptr;
    eng::MenuItem* coldWaterItem = nullptr;
    eng::MenuItem* coldMilkItem = nullptr;
    eng::Sprite* hotWaterStream = nullptr;
    eng::Sprite* hotMilkStream = nullptr;
    eng::Sprite* coldWaterStream = nullptr;
    eng::Sprite* coldMilkStream = nullptr;
    eng::Sprite* coffeeSprite = nullptr;
    eng::MenuItem* nextItem = nullptr;
    unsigned pourSoundId = 0;
    bool poured_ = false;  // the button works once
    bool leaving_ = false; // next pressed: one scene only
    HeldLayer buttonLayer_;
};
