/*
 * Sets up the shared ice scene for juice and builds a glass that is already full. The settings go
 * to the base class in the constructor, create() works out the glass number and group, and scene()
 * adds the juice number. Only on entering is the glass built, when all three are known.
 */
#include "making/ice/FT_MixIceCubeScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using ChoiceKit::numbered;
using SceneKit::at;

namespace {
IceSceneMember juiceMember() {
    IceSceneMember m;
    m.sceneName = "FT_MixIceCubeScene";
    m.background = "ui_ytbg3.jpg";
    m.strip = "ui_bg_1-1.png";
    m.glassY = 0.3f;
    m.scoopY = 0.8f;
    m.dropSound = "Water_Drop.mp3";
    m.glassIndex = &GameSharedService::juiceGlassIndex;
    m.drinkTo = &GameSharedService::juiceDrinkImage;
    return m;
}
constexpr int kLastCentredGlass = 9;
constexpr float kJuiceLevel = 0.4f;
} // namespace

REGISTER_SCENE(FT_MixIceCubeScene, [](const HandOver& h) { return FT_MixIceCubeScene::scene(h.juiceIndex); });

FT_MixIceCubeScene::FT_MixIceCubeScene() : MixIceCubeSceneBase(juiceMember()) {}

eng::Scene* FT_MixIceCubeScene::scene(unsigned juiceIndex) {
    eng::Director::instance().purgeUnusedTextures();
    FT_MixIceCubeScene* layer = create();
    // The juice number arrives after create() has run init, so nothing built during init can
    // depend on it.
    if (layer) layer->juiceIndex = juiceIndex;
    return assemble(eng::Scene::create(), layer);
}

FT_MixIceCubeScene* FT_MixIceCubeScene::create() {
    return eng::createWithInit(new FT_MixIceCubeScene(), [](FT_MixIceCubeScene* s) {
        if (!s->init()) return false;
        s->glassIndex = s->glassNumber();
        // Three glasses share a mask: glass 11 gives (11 - 1) / 3 + 1 = 4.
        s->glassGroup = (s->glassIndex - 1) / 3 + 1;
        return true;
    });
}

void FT_MixIceCubeScene::onEnter() {
    // Entering again keeps the glass already there. Building comes before the base's onEnter, so
    // the glass is in place when the base enters.
    if (!beverageContainer) buildGlass();
    MixIceCubeSceneBase::onEnter();
}

void FT_MixIceCubeScene::buildGlass() {
    BeverageContainerSprite* glass = BeverageContainerSprite::createBeverage();
    if (!glass) return;
    glass->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    adoptGlass(glass);
    glass->setDelegate(this);
    glass->hasSecondBeverage = false;
    glass->setContainer(numbered("zl_bz_bz_%d.png", glassIndex).c_str());
    glass->setStencil(numbered("bz_mask_mask_%d.png", glassGroup).c_str());
    // Poured already: the juice stands at its start level, no fill runs.
    glass->setBeverage(kJuiceLevel * glass->getContentSize().height,
                       numbered("yl_yl_%d.png", static_cast<int>(juiceIndex)).c_str(), false);
    glass->fillHeight = kJuiceLevel * glass->getContentSize().height;
    // This glass is the juice from here on: the juicer's, still named in the
    // shared state, goes with the juicer's scene and must not be reached.
    GameSharedService::getGameInstance()->juiceDrinkImage = glass;
}

float FT_MixIceCubeScene::hopX() const {
    // Glasses 1 to 9 keep the base's aim; from 10 on the hop goes to 0.45 instead.
    return glassIndex > kLastCentredGlass ? at(0.45f, 0).x : MixIceCubeSceneBase::hopX();
}

float FT_MixIceCubeScene::firstDipX() const {
    // Without a glass there is no width to measure, so the base's value serves then too. For a
    // glass above 9 that is 200 wide, the dip is at 10.
    if (glassIndex <= kLastCentredGlass || !beverageContainer) return MixIceCubeSceneBase::firstDipX();
    return 0.05f * beverageContainer->getContentSize().width;
}
