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

// The ice-pop chain's first scene: the child picks one of four moulds
// from the grid; it stands on its base on the counter and the next button
// appears. The base, carrying the mould, goes on to the ice-pop maker.
class IM_SelectModleScene : public RVKeyPadScence, public RVScrollViewDelegate {
public:
    static eng::Scene* scene();
    static IM_SelectModleScene* create();
    bool init() override;
    // Packs the grids' pictures while the scene comes in.
    void onEnter() override;

    int numberOfCellInScrollView(RVScrollView*) override { return kMouldCount; }
    int numberOfCellInARow(RVScrollView*) override { return 4; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return eng::Size(80, 80); }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    void selectModleMenuItemCallFunc(eng::MenuItem* sender);
    void menuCallback(eng::MenuItem* sender);
    void nextMenu(eng::MenuItem* sender);
    void swapToBackScene(eng::MenuItem* sender);

    eng::Sprite* getMouldBase() const { return mouldBase_; }
    eng::Sprite* getMouldSprite() const { return mouldSprite_; }
    eng::MenuItem* getNextItem() const { return nextItem_; }
    int getMould() const { return mould_; }

    // Cells are tagged 10000 … 10003; the mould is tag − 9999 (1 … 4).
    static constexpr int kCellTagBase = 10000;
    static constexpr int kMouldTagOffset = 9999;
    static constexpr int kMouldCount = 4;

private:
    IM_SelectModleScene() = default;

    HeldLayer contentLayer_, nextLayer_, topLayer_, backLayer_;
    eng::Sprite* mouldBase_ = nullptr;   // on the content layer, hidden until a pick
    eng::Sprite* mouldSprite_ = nullptr; // on the base
    eng::MenuItem* nextItem_ = nullptr;
    int mould_ = 0;
    ChoiceKit::SceneExit exit_;
};
