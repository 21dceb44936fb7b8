#pragma once

#include "decoration/family/OrnamentSceneBase.h"
#include "engine/base/Geometry.h"
#include "props/beverage/BeverageContainerSpriteDelegate.h"

// The coffee chain's decoration. The additions scene only drew pictures,
// so the coffee is built here from the two choices: a cup with its surface
// for hot coffee, an iced glass of liquid for cold. Creams and fruit stay
// on the drink (their drag is held inside a box over it); next hands the
// decorations, and the iced glass's liquid, to the display.
class CF_OrnamentCoffeeScene : public OrnamentSceneBase, public BeverageContainerSpriteDelegate {
public:
    static eng::Scene* scene();
    static CF_OrnamentCoffeeScene* create();

    // Creams and fruit are kept inside creamMoveScope after every move.
    void didMoveSprite(KWTouchableSprite* sprite) override;
    void checkCreamMoveScope(KWTouchableSprite* sprite);
    // Where a cream or a fruit may go, in box points: over the cup's rim
    // for hot coffee, higher up over the iced glass.
    static eng::Rect creamMoveScope(bool hot);

    // The iced glass only stands: it is neither filled nor drunk here.
    void didAllBeverageFillInComplete() override {}
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}

    bool isHot() const { return hot_; }
    // Hot coffee's surface picture on the cup; null for iced coffee.
    eng::Sprite* getCoffeeSurface() const { return coffeeSurface_; }

    static constexpr int kHotCoffee = 10005;
    static constexpr int kMilkCoffee = 10003;

protected:
    void buildDrink() override;

private:
    CF_OrnamentCoffeeScene();
    void buildIcedGlass();
    void buildHotCup();

    const bool hot_;
    eng::Sprite* coffeeSurface_ = nullptr;
};
