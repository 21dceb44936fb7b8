#pragma once

#include "props/beverage/BeverageContainerSpriteDelegate.h"
#include "props/pour/KWPourOutAccelerateSpriteDelegate.h"
#include "props/touchable/KWTouchableSpriteDelegate.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng
class BeverageContainerSprite;
class KWMessageSprite;
class KWPourOutAccelerateSprite;
class KWTouchableSprite;

// The coffee chain's third step: a jug pours coffee into the cup up to
// half, a second jug pours the rest; iced coffee then gets four ice cubes
// from a scoop the player drags to the glass.
class CF_FillingCoffeeCupScene : public RVKeyPadScence,
                                 public KWPourOutAccelerateSpriteDelegate,
                                 public BeverageContainerSpriteDelegate,
                                 public KWTouchableSpriteDelegate {
public:
    static eng::Scene* scene();
    static CF_FillingCoffeeCupScene* create();
    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KWPourOutAccelerateSprite* jug) override;
    void pauseToHalfCoffee() override;
    void didAllBeverageFillInComplete() override;
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}
    void didStartMovingSprite(KWTouchableSprite*) override {}
    void didMoveSprite(KWTouchableSprite* sprite) override;
    void didEndMovingSprite(KWTouchableSprite*) override {}

    // The hot coffee's steps, named as the cold container's call-backs.
    void pauseAnimation();
    void stopAnimation();
    void OnNextMenuClick(eng::MenuItem* sender);

    bool isHot() const { return hot_; }
    KWPourOutAccelerateSprite* getFirstJug() const { return firstJug; }
    KWPourOutAccelerateSprite* getSecondJug() const { return secondJug; }
    BeverageContainerSprite* getBeverageContainer() const { return beverageContainer; }
    eng::Sprite* getHotCoffeeSprite() const { return hotCoffeeSprite; }
    eng::Sprite* getPourStream() const { return pourStream; }
    KWTouchableSprite* getIceTool() const { return iceTool; }
    eng::MenuItem* getNextItem() const { return nextItem; }

    // The scoop is close enough within this share of the cup's width.
    static constexpr float kReach = 0.45f;
    static constexpr int kCubeZOrder = 10;

private:
    CF_FillingCoffeeCupScene() = default;

    KWPourOutAccelerateSprite* bringJug(bool second);
    void readyToPourOutSecond();
    void halfWay();
    void full();
    void readyToAddIce();
    bool checkToolAndSalverDistance() const;
    void readyToIceCubeAction(eng::Node* scoop);
    void showNext();
    eng::Node* props() const { return prop_.get(); }
    float jugY() const;

    bool hot_ = true;
    KWPourOutAccelerateSprite* firstJug = nullptr;
    KWPourOutAccelerateSprite* secondJug = nullptr;
    float bottleRestAngle = 0;
    eng::Sprite* pourStream = nullptr;
    eng::Sprite* cupSprite = nullptr;
    eng::Sprite* hotCoffeeSprite = nullptr;
    BeverageContainerSprite* beverageContainer = nullptr;
    KWTouchableSprite* iceTool = nullptr;
    KWMessageSprite* messageSprite = nullptr;
    eng::MenuItem* nextItem = nullptr;
    unsigned pourSoundId = 0;
    bool isFirstPourPending = true;
    bool isSecondPourReady = false;
    bool secondPoured_ = false; // the second jug pours once
    bool halfDone_ = false;     // the half-way steps run once
    bool fullDone_ = false;
    bool leaving_ = false;
    HeldLayer prop_, top_;
};
