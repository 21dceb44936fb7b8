#pragma once

#include "presentation/display/DisplaySceneBase.h"
#include "presentation/display/SurfaceSink.h"
#include "props/beverage/BeverageContainerSpriteDelegate.h"

#include <set>

namespace eng {
class MenuItem;
class RenderTexture;
class Scene;
class Sprite;
} // namespace eng
class BeverageContainerSprite;

// The end of the coffee, cola, fruit-juice and smoothie chains: the drink
// rebuilt around the liquid the earlier scenes made, on their background
// with their decorations. A finger held down drinks it; in eat mode every
// tap bites a mouth-shaped piece out of the lower decorations. The buttons
// save the picture to the album, mail it, open the drawing studio over the
// drink, or go home for a new one.
class UnionDisplayScene : public DisplaySceneBase, public BeverageContainerSpriteDelegate {
public:
    // Takes over the previous scene's background and its lower and upper
    // decoration layers (any may be null).
    static eng::Scene* scene(eng::Node* backgroundNode, eng::Node* lowerLayer, eng::Node* upperLayer);
    static UnionDisplayScene* create();
    bool init() override;
    ~UnionDisplayScene() override;

    void onExit() override;
    void update(float dt) override;

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void touchesCancelled(const eng::TouchSet& touches) override { touchesEnded(touches); }

    void drinkClickCallBack(eng::MenuItem* sender);
    void eatClickCallBack(eng::MenuItem* sender);
    void replayClickCallBack(eng::MenuItem* sender) override;

    void showAllButtons(float dt) override;
    void disappearAllButtons() override;
    void setPlayEmptyMusic();

    void didAllBeverageFillInComplete() override {}
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override;

    // For tests and the driver's eye.
    BeverageContainerSprite* getBeverageContainer() const { return beverageContainer; }
    eng::Sprite* getGlassFront() const { return glassFront; }
    eng::Sprite* getCoffeeSurface() const { return coffeeSurface; }
    eng::RenderTexture* getBiteRenderTexture() const { return biteRenderTexture; }
    eng::Node* getLowerLayer() const { return lowerLayer_; }
    eng::Node* getUpperLayer() const { return upperLayer_; }
    eng::MenuItem* getEatItem() const { return eatItem; }
    eng::MenuItem* getDrinkItem() const { return drinkItem; }
    bool getIsEating() const { return isEating; }
    bool getIsDrinking() const { return isDrinking; }
    bool getIsDrinkFinished() const { return isDrinkFinished; }
    unsigned getDrinkSoundId() const { return drinkSoundId; }
    unsigned getEmptySoundId() const { return emptySoundId; }

    static constexpr float kHotCoffeeSeconds = 4;
    static const Style kStyle;

protected:
    UnionDisplayScene() : DisplaySceneBase(kStyle) {}

private:
    void buildModeMenu();
    void takeDecorations(eng::Node* lower, eng::Node* upper);
    // One drinking for all the fingers down: started by the first, paused
    // by the last to lift.
    void startSipping();
    void stopSipping();
    void resumeEmptySound();
    void pauseEmptySound();
    void finishDrink();

    BeverageContainerSprite* beverageContainer = nullptr; // child of drinkNode
    eng::Sprite* glassFront = nullptr;
    eng::Sprite* coffeeSurface = nullptr;
    eng::Node* lowerLayer_ = nullptr; // children of drinkNode
    eng::Node* upperLayer_ = nullptr;
    eng::RenderTexture* biteRenderTexture = nullptr;
    eng::MenuItem* eatItem = nullptr;
    eng::MenuItem* drinkItem = nullptr;
    bool isEating = false;
    bool isDrinking = false;
    bool isFirstSip = true;
    bool isDrinkFinished = false;
    unsigned drinkSoundId = 0;
    unsigned emptySoundId = 0;

    std::set<int> fingers_;      // down on the scene, not on a button
    bool sipping_ = false;       // drinking and its sound are running
    bool emptySounding_ = false; // the empty sound is running
    SurfaceSink surfaceSink_;    // hot coffee
};
