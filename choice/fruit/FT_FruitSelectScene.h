#pragma once

#include "choice/widgets/kit/ChoiceKit.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// The juice chain's fruit: eight fruits in two columns; the picked one
// gets a check mark and the next button appears. The fruit goes to the
// squeezing scene as its number, not through the shared state.
class FT_FruitSelectScene : public RVKeyPadScence {
public:
    static eng::Scene* scene();
    static FT_FruitSelectScene* create();
    bool init() override;

    void menuCallback(eng::MenuItem* sender);
    void nextScene(eng::MenuItem* sender);

    eng::MenuItem* getFruitItem(unsigned fruit) const; // 1 … 8
    eng::Sprite* getCheckMark() const { return checkMark_; }
    eng::MenuItem* getNextItem() const { return nextItem_; }
    unsigned getFruit() const { return fruit_; }

    static constexpr int kFruitTagBase = 10000;
    static constexpr unsigned kFruitCount = 8;

private:
    FT_FruitSelectScene() = default;

    HeldLayer topLayer_, nextLayer_, fruitLayer_;
    eng::MenuItem* fruits_[kFruitCount] = {}; // children of the fruit menu
    eng::Sprite* checkMark_ = nullptr;        // a child of the pressed fruit
    eng::MenuItem* nextItem_ = nullptr;
    unsigned fruit_ = 0; // 0 until a fruit is picked
    ChoiceKit::SceneExit exit_;
};
