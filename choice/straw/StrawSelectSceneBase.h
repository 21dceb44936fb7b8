#pragma once

#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "shell/GameSharedService.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// What a straw choice scene of one drink chain changes.
struct StrawSceneMember {
    const char* sceneName = ""; // its own: the next scene is the one after it in its chain
    eng::Node* GameSharedService::*drinkFrom = nullptr;
    eng::Vec2 drinkAt;            // fractions of the box
    const char* frontFormat = ""; // the glass front, numbered by frontIndex
    int GameSharedService::*frontIndex = nullptr;
    bool restartBubbles = false;      // on entry
    bool stopBubbles = false;         // on leaving
    bool mainSoundBeforeOpen = false; // main_button.wav before opening, else sub_button.wav after
    eng::Vec2 leftStraw, rightStraw;  // fractions of the drink's own size
    eng::Node* GameSharedService::*drinkTo = nullptr;
    const char* extraBackground = nullptr; // laid between the received background and the drink's layers
};

// The last choice of a drink: the decorated glass stands in the middle, a
// big button opens the grid of thirty straws, the picked straw goes into
// the glass. Next hands the glass and the decoration scene's three layers
// to the display scene.
class StrawSelectSceneBase : public RVKeyPadScence, public RVScrollViewDelegate {
public:
    bool init() override;
    // Packs the grids' pictures while the scene comes in.
    void onEnter() override;

    int numberOfCellInScrollView(RVScrollView*) override { return kStrawCount; }
    int numberOfCellInARow(RVScrollView*) override { return 4; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return eng::Size(80, 80); }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    void selectCupMenuItemCallFunc(eng::MenuItem* sender);
    void selectCellInScrollItemMenuCallFunc(eng::MenuItem* sender);
    void swapToNextScene(eng::MenuItem* sender);

    eng::Node* getDrinkNode() const { return drinkNode; }
    eng::Sprite* getPickedSprite() const { return pickedSprite; }
    eng::MenuItem* getNextItem() const { return nextItem; }

    static constexpr int kStrawTagBase = 10000;
    static constexpr int kStrawCount = 30;
    // Straws above this number stand on the right of the glass.
    static constexpr int kLastLeftStraw = 22;

protected:
    explicit StrawSelectSceneBase(const StrawSceneMember& member) : member_(member) {}
    // The factory's body once the layer exists: takes the three layers over.
    static eng::Scene* assemble(eng::Scene* scene, StrawSelectSceneBase* layer, eng::Node* background, eng::Node* lower,
                                eng::Node* upper);

    int tagBase = kStrawTagBase;
    eng::Sprite* pickedSprite = nullptr;
    eng::MenuItem* nextItem = nullptr;
    eng::Node* drinkNode = nullptr; // owned by the content layer once taken over
    // Kept for the scene's life, handed on to the display scene.
    eng::RefPtr<eng::Node> backgroundLayer, lowerLayer, upperLayer;

private:
    void takeDrink();

    const StrawSceneMember member_;
    ChoiceKit::ChoiceSceneLayers layers_;
    ChoiceKit::SceneExit exit_;
};
