/*
 * Pours the smoothie into the chosen cup, sets the cream with its jams on it, and lets decorations
 * be placed behind or in front of the cup's front picture. buildDrink stacks these in the main
 * layer, where both z and the order of adding count. Before leaving, prepareHandOver replaces the
 * content of the lower decoration layer with one flat picture of cream, jams and lower
 * decorations, so it travels in that layer and not as a separate food picture.
 */
#include "decoration/smoothie/SM_OrnamentSmoothiesScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "decoration/family/OrnamentBackdrop.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/beverage/DrinkLevels.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>

using namespace eng;
using SceneKit::at;

namespace {

// Shared by the poured glass and its front picture, which must lie exactly on each other.
const Vec2 kCupAt(0.5f, 0.19f);

// Slot numbers follow the order of the addOrnamentSlot calls in buildDrink: slot 0 lies behind the
// glass front, slot 1 before it. Swapping those calls would swap the two lists' depth.
OrnamentSceneMember smoothieMember() {
    OrnamentSceneMember m;
    m.sceneName = "SM_OrnamentSmoothiesScene";
    m.categories = {
        {"slx_bg.png", 4, "sl_bgt_bgt_%d.png", "zl_bgt_bgt_%d.png", OrnamentTarget::background()},
        {"slx_ny.png", 8, "sl_jl_jl_%d.png", "zl_jl_jl_%d.png", OrnamentTarget::member()},
        {"slx_tz.png", 59, "sl_tz_tz_%d.png", "zl_tz_tz_%d.png", OrnamentTarget::inSlot(1, Vec2(0.5f, 0.5f))},
        {"slx_tg.png", 60, "sl_tgt_tgt_%d.png", "zl_tgt_tgt_%d.png", OrnamentTarget::inSlot(0, Vec2(0.5f, 0.6f))},
    };
    // Whole above the bottom edge: at 0.04 h the next button lost 9 points.
    m.nextAt = Vec2(0.82f, 0.06f);
    m.undoAt = Vec2(0.1f, 0.06f);
    // The cup is poured here (buildDrink) and handed on to the straws.
    m.drinkTo = &GameSharedService::smoothieDrinkImage;
    return m;
}

JamFoodMember smoothieFood() {
    JamFoodMember f;
    f.brush = "mouth.png";
    f.brushScale = 0.8f;
    f.brushOffOnToolPress = false;
    f.jamAt = Vec2(0.5f, 0.512f);
    return f;
}

} // namespace

REGISTER_SCENE(SM_OrnamentSmoothiesScene, [](const HandOver&) { return SM_OrnamentSmoothiesScene::scene(); });

SM_OrnamentSmoothiesScene::SM_OrnamentSmoothiesScene() : JamOrnamentSceneBase(smoothieMember(), smoothieFood()) {}

Scene* SM_OrnamentSmoothiesScene::scene() {
    Director::instance().purgeUnusedTextures();
    return assemble(Scene::create(), create());
}

SM_OrnamentSmoothiesScene* SM_OrnamentSmoothiesScene::create() {
    return createWithInit(new SM_OrnamentSmoothiesScene(), [](SM_OrnamentSmoothiesScene* s) { return s->init(); });
}

std::string SM_OrnamentSmoothiesScene::jamFileFor(int n) const { return ChoiceKit::numbered("zl_jl_jl_%d.png", n); }

void SM_OrnamentSmoothiesScene::buildDrink() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    Layer* main = mainLayer_.get();
    changeMainLayerBG(1);
    // A cup never picked is the first one.
    const int cup = std::max(1, shared->smoothieCupIndex);
    // The flavour counts from 0, so flavour 0 is picture 1; the cup number above counts from 1,
    // with 0 for none picked.
    const int flavour = shared->smoothieFlavour + 1;

    // The smoothie is made anew here, standing at its level.
    if (BeverageContainerSprite* glass = BeverageContainerSprite::createBeverage()) {
        glass->setAnchorPoint(Vec2(0.5f, 0.5f));
        glass->setPosition(at(kCupAt.x, kCupAt.y));
        main->addChild(glass, 2);
        glass->setDelegate(this);
        glass->hasSecondBeverage = false;
        glass->setContainer(ChoiceKit::numbered("bz_bz_bl_%d.png", cup).c_str());
        glass->setStencil("bz_mask_1.png");
        // Level and fill height are fractions of the glass's own height, read once the container
        // picture is set. For a height of 200, a fraction of 0.5 would mean 100.
        glass->setBeverage(DrinkLevels::kSmoothieLevelFraction * glass->getContentSize().height,
                           ChoiceKit::numbered("bz_bs_sm_%d.png", flavour).c_str(), false);
        glass->fillHeight = DrinkLevels::kSmoothieFillFraction * glass->getContentSize().height;
        beverageContainer = glass;
    }
    // Also at 2, but added after the glass, so the cream is drawn over it.
    buildFoodLayer(main, 2);
    // The container's picture once more, at 3, so that the cream and the lower decorations appear
    // to be inside the cup.
    glassFront = Sprite::create(ChoiceKit::numbered("bz_bz_bl_%d.png", cup));
    if (glassFront) {
        glassFront->setPosition(at(kCupAt.x, kCupAt.y));
        main->addChild(glassFront, 3);
    }
    // Slot 0 shares z 2 with the cream and has to be added after it to lie on top; slot 1 at 4 is
    // in front of the glass.
    addOrnamentSlot(main, 2);
    addOrnamentSlot(main, 4);
}

void SM_OrnamentSmoothiesScene::didCreateBackgroundLayer(RVBgLayer* background) {
    OrnamentSceneBase::didCreateBackgroundLayer(background);
    // The bunting stays with this scene; the straw scene lays its own.
    if (RVBgLayer* bunting = RVBgLayer::layerWithFile("ui_bg_3.png")) {
        // At 1 in the main layer the bunting stays behind the glass, cream and decorations, which
        // start at 2.
        OrnamentBackdrop::coverWindow(bunting, mainLayer_.get());
        mainLayer_.get()->addChild(bunting, 1);
    }
}

void SM_OrnamentSmoothiesScene::prepareHandOver() {
    if (slots_.empty() || !slots_[0].layer) return;
    OrnamentSlot& lower = slots_[0];
    // The cream with its jams and the lower decorations, as one picture
    // that the straw and display scenes take over in the lower layer.
    RenderTexture* flat = RenderTexture::create(kBoxWidth, kBoxHeight);
    if (!flat) return;
    flat->setPosition(at(0.5f, 0.5f));
    flat->clear(0, 0, 0, 0);
    flat->drawNode(foodLayer);
    // Drawn before the layer is emptied, as the old stamps are replaced below.
    flat->drawNode(lower.target);
    lower.layer->removeAllChildrenWithCleanup(true);
    lower.layer->addChild(flat, 1, kRenderTextureTag);
    // The slot now refers to the flat picture, which also carries the tag of a slot's target, so
    // whoever takes over the lower layer can find it by that tag. Slot 1 is left as it is.
    lower.target = flat;
}
