#pragma once

#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// The smoothie chain's cup choice: sixteen cups in the grid; the picked cup
// stands in the middle and the next button shows.
class SM_SelectCupScene : public RVKeyPadScence, public RVScrollViewDelegate {
public:
    static eng::Scene* scene();
    static SM_SelectCupScene* create();
    bool init() override;
    // Packs the grids' pictures while the scene comes in.
    void onEnter() override;

    int numberOfCellInScrollView(RVScrollView*) override { return kCupCount; }
    int numberOfCellInARow(RVScrollView*) override { return 4; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return eng::Size(80, 80); }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    void CupClick(eng::MenuItem* sender);
    void menuCallBack(eng::MenuItem* sender);
    void nextItemClick(eng::MenuItem* sender);

    eng::Sprite* getPickedSprite() const { return pickedSprite; }
    eng::MenuItem* getNextItem() const { return nextItem; }

    static constexpr int kCupTagBase = 9000;
    static constexpr int kCupCount = 16;

private:
    SM_SelectCupScene() = default;

    int tagBase = kCupTagBase;
    eng::Sprite* pickedSprite = nullptr;
    eng::MenuItem* nextItem = nullptr;
    HeldLayer topLayer_, navigationLayer_;
    ChoiceKit::SceneExit exit_;
};
