#pragma once

#include "decoration/jam/JamOrnamentSceneBase.h"
#include "props/beverage/BeverageContainerSpriteDelegate.h"

class BeverageContainerSprite;

// The smoothie chain's decoration: the smoothie in its cup under its cream
// top, jam rubbed onto the cream, toppers and fruit, backgrounds under a
// bunting layer. Next flattens the cream and the lower decorations into
// one picture of the lower layer and goes on to the straws.
class SM_OrnamentSmoothiesScene : public JamOrnamentSceneBase, public BeverageContainerSpriteDelegate {
public:
    static eng::Scene* scene();
    static SM_OrnamentSmoothiesScene* create();

    // The cup stands still here.
    void didAllBeverageFillInComplete() override {}
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}

    static constexpr const char* kCreamTop = "nyg_ny_3.png";

protected:
    void buildDrink() override;
    void didCreateBackgroundLayer(RVBgLayer* background) override;
    void prepareHandOver() override;
    std::string jamFileFor(int n) const override;
    std::string plainFoodFile() const override { return kCreamTop; }

private:
    SM_OrnamentSmoothiesScene();
};
