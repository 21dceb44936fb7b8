#pragma once

#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "shell/GameSharedService.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// What a glass choice scene of one drink chain changes.
struct GlassSceneMember {
    const char* sceneName = ""; // its own: the next scene is the one after it in its chain
    const char* background = "";
    const char* label = "";
    bool mainSoundOnOpen = false; // main_button.wav instead of sub_button.wav, after opening
    int GameSharedService::*field = nullptr;
    float nextSeconds = 0.5f;
};

// The first scene of the cola and juice chains: a big button opens the grid
// of twelve glasses; the picked glass stands in the middle and the next
// button appears.
class GlassSelectSceneBase : public RVKeyPadScence, public RVScrollViewDelegate {
public:
    bool init() override;
    // Packs the grids' pictures while the scene comes in.
    void onEnter() override;

    int numberOfCellInScrollView(RVScrollView*) override { return kGlassCount; }
    int numberOfCellInARow(RVScrollView*) override { return 4; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return eng::Size(80, 80); }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    void selectCupMenuItemCallFunc(eng::MenuItem* sender);
    void selectCellInScrollItemMenuCallFunc(eng::MenuItem* sender);
    void swapToNextScene(eng::MenuItem* sender);
    void swapToBackScene(eng::MenuItem* sender);

    eng::Sprite* getPickedSprite() const { return pickedSprite; }
    eng::MenuItem* getNextItem() const { return nextItem; }

    static constexpr int kGlassTagBase = 10000;
    static constexpr int kGlassCount = 12;

protected:
    explicit GlassSelectSceneBase(const GlassSceneMember& member) : member_(member) {}
    // The factory's body once the layer exists: background, layer, extra layers.
    static eng::Scene* assemble(eng::Scene* scene, GlassSelectSceneBase* layer);

    int tagBase = kGlassTagBase;
    eng::Sprite* pickedSprite = nullptr;
    eng::MenuItem* nextItem = nullptr;

private:
    const GlassSceneMember member_;
    ChoiceKit::ChoiceSceneLayers layers_;
    ChoiceKit::SceneExit exit_;
};
