/*
 * Builds the pop on its stick from the mould and stick numbers in the shared service, and flattens
 * it with its decorations for the next scene. Rubbing comes from the base classes, which get their
 * file names through jamFileFor and plainFoodFile; both go through mould(), so jam and pop keep
 * the same shape. buildDrink sets up the food layer and the slot that prepareHandOver later draws,
 * and fillHandOver must come after that.
 */
#include "decoration/icepop/IM_OrnamentIceScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/GameSharedService.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>

using namespace eng;
using SceneKit::at;

namespace {

// No default background is named, so undo falls back to background 1, the one buildDrink puts up.
// Both decoration lists use slot 0, the single slot added there.
OrnamentSceneMember icePopMember() {
    OrnamentSceneMember m;
    m.sceneName = "IM_OrnamentIceScene";
    m.categories = {
        {"slx_bg.png", 4, "sl_bgt_bgt_%d.png", "zl_bgt_bgt_%d.png", OrnamentTarget::background()},
        {"slx_jl.png", 6, "ice_maker_sl_jzt_jzt_%d.png", "ice_maker_zl_jzt_jzt_%d.png", OrnamentTarget::member()},
        {"slx_tg.png", 50, "sl_tgt_tgt_%d.png", "zl_tgt_tgt_%d.png", OrnamentTarget::inSlot(0, Vec2(0.5f, 0.4f))},
        {"slx_zs.png", 50, "sl_zsp_zsp_%d.png", "zl_zsp_zsp_%d.png", OrnamentTarget::inSlot(0, Vec2(0.5f, 0.4f))},
    };
    m.cellClick = OrnamentClick::Sub;
    m.undoShownOnToolPress = true;
    // Whole above the bottom edge: at 0.04 h the next button lost 9 points.
    m.nextAt = Vec2(0.82f, 0.06f);
    m.undoAt = Vec2(0.1f, 0.06f);
    m.nextSeconds = 0.5f;
    return m;
}

JamFoodMember icePopFood() {
    JamFoodMember f;
    f.brush = "mouth.png";
    f.jamAt = Vec2(0.5f, 0.4f);
    return f;
}

} // namespace

REGISTER_SCENE(IM_OrnamentIceScene, [](const HandOver&) { return IM_OrnamentIceScene::scene(); });

IM_OrnamentIceScene::IM_OrnamentIceScene() : JamOrnamentSceneBase(icePopMember(), icePopFood()) {}

Scene* IM_OrnamentIceScene::scene() {
    Director::instance().purgeUnusedTextures();
    return assemble(Scene::create(), create());
}

IM_OrnamentIceScene* IM_OrnamentIceScene::create() {
    return createWithInit(new IM_OrnamentIceScene(), [](IM_OrnamentIceScene* s) { return s->init(); });
}

std::string IM_OrnamentIceScene::changePopStickFileName(int n) {
    return ChoiceKit::numbered("ice_maker_zl_gzt_gzt_%d.png", n == 0 ? 1 : n);
}

// A mould never picked is the first one.
int IM_OrnamentIceScene::mould() const { return std::max(1, GameSharedService::getGameInstance()->iceMouldIndex); }

// Jam 2 of mould 3 is picture 2 + 6 × 2 = 14. The jam list has to stay at kJamsPerMould cells: a
// seventh one for mould 1 would show the first jam of mould 2.
std::string IM_OrnamentIceScene::jamFileFor(int n) const {
    // Six jams a mould shape, the shapes one after the other.
    return ChoiceKit::numbered("ice_maker_zl_jzt_jzt_%d.png", n + kJamsPerMould * (mould() - 1));
}

std::string IM_OrnamentIceScene::plainFoodFile() const {
    return ChoiceKit::numbered("ice_maker_zl_ice_ice_%d.png", mould());
}

void IM_OrnamentIceScene::buildDrink() {
    Layer* main = mainLayer_.get();
    changeMainLayerBG(1);
    buildFoodLayer(main, 2);
    popStick = Sprite::create(changePopStickFileName(GameSharedService::getGameInstance()->iceStickIndex));
    if (popStick) {
        // Anchored at its foot, the stick stands on the bottom edge of the box whatever the height
        // of its picture.
        popStick->setAnchorPoint(Vec2(0.5f, 0));
        popStick->setPosition(at(0.5f, 0));
        main->addChild(popStick, 0);
    }
    addOrnamentSlot(main, 3);
}

void IM_OrnamentIceScene::prepareHandOver() {
    // The pop with its jams under what was rubbed free, then the stamps.
    RenderTexture* picture = RenderTexture::create(kBoxWidth, kBoxHeight);
    picture_ = picture;
    if (!picture) return;
    picture->setPosition(at(0.5f, 0.5f));
    picture->clear(0, 0, 0, 0);
    // The layer brings the jam and, over it, the top picture with its rubbed holes. The stick is a
    // child of the main layer, so it stays out of the picture and is handed on by itself.
    picture->drawNode(foodLayer);
    if (!slots_.empty()) picture->drawNode(slots_[0].target);
}

void IM_OrnamentIceScene::fillHandOver(HandOver& handOver) {
    handOver.background = backgroundLayer;
    handOver.food = picture_.get();
    handOver.stick = popStick;
}
