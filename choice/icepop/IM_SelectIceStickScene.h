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

// The ice pop's stick: the mould picked earlier stands on its base; the
// child picks one of thirty sticks from the grid, which stands in the
// mould between the mould and its front, and the next button appears.
// The base, with mould, stick and front, goes on to the freezer.
class IM_SelectIceStickScene : public RVKeyPadScence, public RVScrollViewDelegate {
public:
    static eng::Scene* scene();
    static IM_SelectIceStickScene* create();
    bool init() override;
    // Packs the grids' pictures while the scene comes in.
    void onEnter() override;

    int numberOfCellInScrollView(RVScrollView*) override { return kStickCount; }
    int numberOfCellInARow(RVScrollView*) override { return 4; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return eng::Size(80, 80); }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    void selectStickMenuItemCallFunc(eng::MenuItem* sender);
    void menuCallback(eng::MenuItem* sender);
    void next(eng::MenuItem* sender);

    eng::Sprite* getMouldBase() const { return mouldBase_; }
    eng::Sprite* getStickSprite() const { return stickSprite_; }
    eng::MenuItem* getNextItem() const { return nextItem_; }

    // Cells are tagged 90000 … 90029; the stick is tag − 89999 (1 … 30).
    static constexpr int kCellTagBase = 90000;
    static constexpr int kStickTagOffset = 89999;
    static constexpr int kStickCount = 30;
    static constexpr int kStickZ = 2; // between the mould (1) and its front (3)

private:
    IM_SelectIceStickScene() = default;

    HeldLayer contentLayer_, nextLayer_, topLayer_;
    eng::Sprite* mouldBase_ = nullptr;   // on the content layer
    eng::Sprite* stickSprite_ = nullptr; // on the base
    eng::MenuItem* nextItem_ = nullptr;
    ChoiceKit::SceneExit exit_;
};
