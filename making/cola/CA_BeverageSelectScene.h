#pragma once

#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "engine/base/Ref.h"
#include "props/beverage/BeverageContainerSpriteDelegate.h"
#include "props/pour/KWPourOutAccelerateSpriteDelegate.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class Menu;
class MenuItem;
class Scene;
class Sprite;
} // namespace eng
class BeverageContainerSprite;
class KWMessageSprite;
class KWPourOutAccelerateSprite;

// The cola chain's pouring step: the empty glass stands in the middle; the
// child picks one of ten drinks, a bottle slides in and is tipped (or
// tapped) to pour; a mix brings a second bottle whose liquid blends with
// the first. The full glass goes on to the ice scene.
class CA_BeverageSelectScene : public RVKeyPadScence,
                               public RVScrollViewDelegate,
                               public KWPourOutAccelerateSpriteDelegate,
                               public BeverageContainerSpriteDelegate {
public:
    static eng::Scene* scene();
    static CA_BeverageSelectScene* create();
    bool init() override;
    void onEnter() override;

    int numberOfCellInScrollView(RVScrollView*) override { return kDrinkCount; }
    int numberOfCellInARow(RVScrollView*) override { return 2; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return eng::Size(160, 150); }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KWPourOutAccelerateSprite* bottle) override;

    void didAllBeverageFillInComplete() override;
    void endToFirstBeverageFillIn() override;
    void endToSecendBeverageFillIn() override;
    void endToDrinkBeverage() override {}

    void selectBeverageMenuItemCallFunc(eng::MenuItem* sender);
    void selectCellInScrollItemMenuCallFunc(eng::MenuItem* sender);
    void swapToNextScene(eng::MenuItem* sender);

    BeverageContainerSprite* getBeverageContainer() const { return beverageContainer; }
    KWPourOutAccelerateSprite* getFirstBottle() const { return firstBottle; }
    KWPourOutAccelerateSprite* getSecondBottle() const { return secondBottle; }
    eng::Sprite* getPourStream() const { return pourStream; }
    KWMessageSprite* getMessageSprite() const { return messageSprite; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    int getGlassGroup() const { return glassGroup; }
    float getBeverageStartY() const { return beverageStartY; }
    int getCurrentBeverage() const { return currentBeverage; }

    static constexpr int kDrinkCount = 10;
    static constexpr int kCellTagBase = 10000;
    static constexpr int kBottleTagBase = 20000;
    static constexpr float kFillFraction = 0.35f;

private:
    CA_BeverageSelectScene() = default;
    void loadGameUI();
    void readyToPourOut(int position);
    void checkAndInitallBeverageContainer(bool mix);
    KWPourOutAccelerateSprite* makeBottle(int drink);
    void slideBottleIn(KWPourOutAccelerateSprite* bottle);
    float offStageX(const eng::Node* bottle) const;
    void readyToPourOutBeverCallFunc();
    void sendBottleAway(KWPourOutAccelerateSprite* bottle, bool last);
    void readyToSecondPourOut();
    void stopPouring();
    void finishPouring();
    // The grid's closing shows the banner; this scene keeps it hidden.
    void watchDrinkList(float dt);

    int glassIndex = 1;
    int glassGroup = 1;
    int cellTagBase = kCellTagBase;
    int currentBeverage = 0;
    float bottleRestAngle = -30;
    float beverageStartY = -95;
    unsigned pourSoundId = 0;
    KWPourOutAccelerateSprite* firstBottle = nullptr;  // child of the prop layer
    KWPourOutAccelerateSprite* secondBottle = nullptr; // child of the prop layer
    eng::Sprite* pourStream = nullptr;                 // child of the prop layer
    BeverageContainerSprite* beverageContainer = nullptr;
    KWMessageSprite* messageSprite = nullptr; // child of the button layer
    eng::MenuItem* nextItem = nullptr;

    HeldLayer prop_, menu_, button_;
    eng::Menu* drinkListMenu_ = nullptr;   // child of the menu layer until a drink is chosen
    eng::RefPtr<eng::Node> openDrinkList_; // the grid (an RVScrollView) while it is up
    bool chosen_ = false;                  // one drink a visit
    bool leaving_ = false;                 // the next scene is asked for once
};
