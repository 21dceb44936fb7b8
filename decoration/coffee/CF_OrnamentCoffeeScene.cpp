/*
 * Decorates a coffee that is built on the spot from two stored choices, temperature and kind. The
 * constructor turns the temperature into a description for OrnamentSceneBase, whose init later
 * calls buildDrink here to lay the counter, the cup or glass and the two ornament layers. The base
 * then runs picking, stamping, undo and the way to the next scene. While a cream or fruit is
 * dragged, didMoveSprite pulls it back into a box over the drink. The ornament layers must be
 * added in slot order, because the category table refers to them by number.
 */
#include "decoration/coffee/CF_OrnamentCoffeeScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "decoration/family/OrnamentBackdrop.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>

using namespace eng;
using SceneKit::at;

namespace {

// Any temperature but hot is served iced, as the display has it.
bool hotCoffeeChosen() {
    return GameSharedService::getGameInstance()->coffeeTemperature == CF_OrnamentCoffeeScene::kHotCoffee;
}

// Slots are numbered in the order they are added: 0 lies behind the front of the cup or glass, 1
// before it. The start points in slot 0 fall inside creamMoveScope (hot 0.4 of the height within
// 0.3 to 0.45, iced 0.55 within 0.5 to 0.65), so the first drag does not make a decoration jump.
OrnamentSceneMember coffeeMember(bool hot) {
    // Creams and fruit start over the drink: on the cup's rim, or high on the glass.
    const Vec2 onDrink(0.5f, hot ? 0.4f : 0.55f);
    const Vec2 onFront(0.5f, hot ? 0.2f : 0.4f);
    OrnamentSceneMember m;
    m.sceneName = "CF_OrnamentCoffeeScene";
    m.categories = {
        {"slx_bg.png", 4, "sl_bgt_bgt_%d.png", "zl_bgt_bgt_%d.png", OrnamentTarget::background()},
        {"slx_ny.png", 12, "sl_nyj_nyj_%d.png", "zl_nyj_nyj_%d.png", OrnamentTarget::inSlot(0, onDrink)},
        {"slx_tz.png", 59, "sl_tz_tz_%d.png", "zl_tz_tz_%d.png", OrnamentTarget::inSlot(1, onFront)},
        {"slx_tg.png", 60, "sl_tgt_tgt_%d.png", "zl_tgt_tgt_%d.png", OrnamentTarget::inSlot(0, onDrink)},
    };
    m.sceneBackground = "ui_lastbg.jpg";
    m.defaultBackground = "ui_lastbg.jpg";
    // The iced glass goes on to the display; hot coffee has no liquid node.
    m.drinkTo = &GameSharedService::drinkImage;
    // With false, swapToNextScene leaves the glass's bubble action alone.
    m.stopBubbles = false;
    return m;
}

Sprite* picture(Node* parent, const char* file, Vec2 position, int zOrder) {
    Sprite* s = Sprite::create(file);
    if (!s || !parent) return s;
    s->setPosition(position);
    parent->addChild(s, zOrder);
    return s;
}

// Numbers count from 1 in the order of the table in coffeeMember, as selectedCategory does.
constexpr int kCreamCategory = 2, kFruitCategory = 4;

} // namespace

// The hand-over is ignored, since the drink is rebuilt from the stored choices.
REGISTER_SCENE(CF_OrnamentCoffeeScene, [](const HandOver&) { return CF_OrnamentCoffeeScene::scene(); });

// The base is initialised before hot_, so its argument has to read the choice again instead of
// using the member.
CF_OrnamentCoffeeScene::CF_OrnamentCoffeeScene()
    : OrnamentSceneBase(coffeeMember(hotCoffeeChosen())), hot_(hotCoffeeChosen()) {}

Scene* CF_OrnamentCoffeeScene::scene() {
    Director::instance().purgeUnusedTextures();
    return assemble(Scene::create(), create());
}

CF_OrnamentCoffeeScene* CF_OrnamentCoffeeScene::create() {
    return createWithInit(new CF_OrnamentCoffeeScene(), [](CF_OrnamentCoffeeScene* s) { return s->init(); });
}

void CF_OrnamentCoffeeScene::buildDrink() {
    // The counter the coffee stands on, under the drink and over any
    // background. It spans the box from its left edge, and the window
    // where a squat window is wider than the box.
    if (Sprite* counter = Sprite::create("ui_makeslb1.png")) {
        counter->setAnchorPoint(Vec2(0, 0));
        // Centred on the box: a 360-point picture on a 320-point box starts at -20. The counter
        // needs its parent before spanWindowWidth, which measures through it.
        counter->setPosition(0.5f * (kBoxWidth - counter->getContentSize().width), 0);
        getMainLayer()->addChild(counter, 1);
        OrnamentBackdrop::spanWindowWidth(counter);
    }
    if (hot_) buildHotCup();
    else buildIcedGlass();
    // This becomes slot 1, in front of glassFront at z 3; the cup or glass builder has just added
    // slot 0.
    addOrnamentSlot(getMainLayer(), 4);
}

// Cup and slot 0 share z 2 and the slot is added later, so creams lie over the coffee, while the
// cup's front at z 3 is drawn over them.
void CF_OrnamentCoffeeScene::buildHotCup() {
    Layer* main = getMainLayer();
    const Vec2 cupAt = at(0.5f, 0.25f);
    if (Sprite* cup = picture(main, "bz_dbz_bz_2.png", cupAt, 2)) {
        const bool milk = GameSharedService::getGameInstance()->coffeeKind == kMilkCoffee;
        if ((coffeeSurface_ = Sprite::create(milk ? "bz_dbz_milk1_2.png" : "bz_dbz_milk2_2.png"))) {
            // Hung from the cup's rim.
            const Size s = cup->getContentSize();
            coffeeSurface_->setAnchorPoint(Vec2(0.5f, 1));
            coffeeSurface_->setPosition(s.width / 2, s.height);
            cup->addChild(coffeeSurface_);
        }
    }
    addOrnamentSlot(main, 2);
    glassFront = picture(main, "bz_dbz_bzq_2.png", cupAt, 3);
}

// From back to front: one picture at z 1, the liquid glass and then slot 0 at z 2, and two
// pictures at z 3 with glassFront last.
void CF_OrnamentCoffeeScene::buildIcedGlass() {
    Layer* main = getMainLayer();
    const Vec2 glassAt = at(0.5f, 0.32f);
    if (BeverageContainerSprite* glass = BeverageContainerSprite::createBeverage()) {
        glass->setPosition(glassAt);
        glass->setAnchorPoint(Vec2(0.5f, 0.5f));
        main->addChild(glass, 2);
        glass->setDelegate(this);
        glass->hasSecondBeverage = false;
        glass->setContainer("bz_dbz_bz_1.png");
        glass->setStencil("bz_dbz_mask.png");
        // The coffee stands at its level; nothing fills it here.
        float maskHeight = 0;
        if (Sprite* mask = Sprite::create("bz_dbz_mask.png")) maskHeight = mask->getContentSize().height;
        const bool milk = GameSharedService::getGameInstance()->coffeeKind == kMilkCoffee;
        // The level is 0.44 of the mask's height, 88 for a mask 200 high; a missing mask picture
        // gives level 0.
        glass->setBeverage(0.44f * maskHeight, milk ? "bz_dbz_milk_1.png" : "bz_dbz_cold_1.png", false);
        glass->fillHeight = 0.9f * glass->getContentSize().height;

        // The ice, above the liquid, tagged so that drinking sinks and fades it.
        const Vec2 p = glass->convertToNodeSpace(main->convertToWorldSpace(glass->getPosition()));
        const float h = glass->getContentSize().height;
        for (int k = 0; k < BeverageContainerSprite::kIceCubeCount; ++k) {
            Sprite* cube = Sprite::create(ChoiceKit::numbered("too_bkt_%d.png", k + 1));
            if (!cube) continue;
            const float w = cube->getContentSize().width;
            // One place per cube, so kIceCubeCount must not exceed four. The offsets mix glass
            // height and cube width: with h 300 and w 50 the cubes sit 48, 55, 36 and 40.5 above
            // p.
            const Vec2 places[] = {Vec2(p.x, p.y + 0.16f * h), Vec2(p.x - 0.4f * w, p.y + 1.1f * w),
                                   Vec2(p.x - 0.2f * w, p.y - 0.3f * w + 0.17f * h),
                                   Vec2(p.x + 0.2f * w, p.y - 0.15f * w + 0.16f * h)};
            cube->setPosition(places[k]);
            glass->addChild(cube, 10, BeverageContainerSprite::kFirstIceCubeTag + k);
        }
        // swapToNextScene stores this pointer through drinkTo.
        beverageContainer = glass;
    }
    addOrnamentSlot(main, 2);
    picture(main, "bz_dbz_bz_1.png", glassAt, 1);
    picture(main, "bz_dbz_bzh_1.png", glassAt, 3);
    glassFront = picture(main, "bz_dbz_bzq_1.png", glassAt, 3);
}

Rect CF_OrnamentCoffeeScene::creamMoveScope(bool hot) {
    const Vec2 low = at(0.4f, hot ? 0.3f : 0.5f), high = at(0.6f, hot ? 0.45f : 0.65f);
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

// selectedCategory describes the sprite being moved, because older decorations are stamped before
// a new one is added. Category 3 is not held in the box.
void CF_OrnamentCoffeeScene::didMoveSprite(KWTouchableSprite* sprite) {
    if (selectedCategory == kCreamCategory || selectedCategory == kFruitCategory) checkCreamMoveScope(sprite);
}

// The axes are clamped apart: a hot cream dragged to 0.7 of the width and 0.4 of the height goes
// back to 0.6 and keeps its height.
void CF_OrnamentCoffeeScene::checkCreamMoveScope(KWTouchableSprite* sprite) {
    if (!sprite) return;
    const Rect scope = creamMoveScope(hot_);
    const Vec2 p = sprite->getPosition();
    sprite->setPosition(std::clamp(p.x, scope.minX(), scope.maxX()), std::clamp(p.y, scope.minY(), scope.maxY()));
}
