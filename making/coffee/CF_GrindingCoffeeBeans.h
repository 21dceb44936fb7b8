/*
 * Declares a scene driven by callbacks: it is the delegate of both the tipping bag and the filling
 * cup. Of those callbacks, startPourOut and didAllBeverageFillInComplete are the two without an
 * empty body here, so the start of the pour and the end of a fill are what move the scene on. The
 * private ready and fill steps lie between them, and the push and next buttons enter through their
 * own click methods. Sprites are kept as plain pointers, while the four HeldLayer members hold the
 * layers.
 */
#pragma once

#include "props/beverage/BeverageContainerSpriteDelegate.h"
#include "props/pour/KWPourOutAccelerateSpriteDelegate.h"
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

// The coffee chain's second step: the player tips a bag of beans into the
// grinder, presses its button, and ground coffee fills one cup, then a
// second that slides in by itself; then next.
class CF_GrindingCoffeeBeans : public RVKeyPadScence,
                               public KWPourOutAccelerateSpriteDelegate,
                               public BeverageContainerSpriteDelegate {
public:
    static eng::Scene* scene();
    static CF_GrindingCoffeeBeans* create();
    bool init() override;

    // The angle is ignored while the bag tips; only the start of the pour counts.
    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KWPourOutAccelerateSprite* sprite) override;
    void didAllBeverageFillInComplete() override;
    // Empty on purpose of the flow: a filled cup is heard through didAllBeverageFillInComplete.
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}

    void clickPushButton(eng::MenuItem* sender);
    void nextItemClick(eng::MenuItem* sender);

    KWPourOutAccelerateSprite* getBeanBag() const { return beanBag; }
    eng::MenuItem* getPushItem() const { return pushItem; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    eng::Sprite* getBeanPile() const { return beanPile; }
    eng::Sprite* getCoffeeFlow() const { return coffeeFlow; }
    BeverageContainerSprite* getCupOfCoffee() const;
    bool getIsSecondCup() const { return isSecondCup; }
    unsigned getGrindSoundId() const { return grindSoundId; }

    static constexpr int kCoffeeTag = 8000;
    // From rest to most tipped the bag's angle runs from -30 to -80, a span of 50.
    static constexpr float kBagRestAngle = -30;
    static constexpr float kBagMostTipped = -80;

private:
    // Private, so outside code gets its scene from create() or scene().
    CF_GrindingCoffeeBeans() = default;

    void readyToPourOut();
    void stopBeanPourOutFlour();
    void readyToPushButton();
    void readyToFillTheCup();
    void readyToFillTheCup2();
    void fillNewCup();
    eng::Node* props() const { return prop_.get(); }

    KWPourOutAccelerateSprite* beanBag = nullptr;
    float bottleRestAngle = kBagRestAngle;
    eng::Sprite* beanStream = nullptr;
    eng::Sprite* beanPile = nullptr;
    eng::Sprite* coffeeFlow = nullptr;
    eng::MenuItem* pushItem = nullptr;
    eng::Sprite* cupSprite = nullptr;
    eng::Sprite* leavingCup_ = nullptr; // the first cup, sliding away
    KWMessageSprite* messageSprite = nullptr;
    eng::MenuItem* nextItem = nullptr;
    bool isSecondCup = false;
    unsigned beanSoundId = 0;
    unsigned grindSoundId = 0;
    bool poured_ = false;  // the beans go in once
    bool leaving_ = false; // next builds one scene
    HeldLayer topLeft_, topLeft2_, prop_, button_;
};
