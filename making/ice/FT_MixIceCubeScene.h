#pragma once

#include "making/ice/MixIceCubeSceneBase.h"
#include "props/beverage/BeverageContainerSpriteDelegate.h"

// The fruit-juice chain's ice step. It pours its own glass of the juice it
// is given, standing already full, without bubbles.
class FT_MixIceCubeScene : public MixIceCubeSceneBase, public BeverageContainerSpriteDelegate {
public:
    static eng::Scene* scene(unsigned juiceIndex);
    static FT_MixIceCubeScene* create();
    // Builds the glass, before anything of the scene enters the stage.
    void onEnter() override;

    // The glass stands still: nothing to hear.
    void didAllBeverageFillInComplete() override {}
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}

    unsigned getJuiceIndex() const { return juiceIndex; }
    int getGlassGroup() const { return glassGroup; }

protected:
    // Glasses 10 to 12 aim the hop off centre and dip by their width.
    float hopX() const override;
    float firstDipX() const override;

private:
    FT_MixIceCubeScene();
    void buildGlass();

    int glassIndex = 1;
    int glassGroup = 1;
    unsigned juiceIndex = 0;
};
