#include "presentation/display/DisplayDrink.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/render/Sprite.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>

using namespace eng;
using SceneKit::at;

namespace {

constexpr int kHotCoffee = 10005;
constexpr int kMilkCoffee = 10003;

Sprite* picture(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    Sprite* s = Sprite::create(file);
    if (!s || !parent) return s;
    s->setPosition(position);
    parent->addChild(s, zOrder);
    return s;
}

// The counter the coffee stands on, along the bottom of the window.
void coffeeCounter(Node* backgroundHolder) {
    if (!backgroundHolder) return;
    if (Sprite* strip = Sprite::create("ui_makeslb1.png")) {
        strip->setAnchorPoint(Vec2(0.5f, 0));
        strip->setPosition(at(0.5f, 0));
        backgroundHolder->addChild(strip, 1);
    }
}

// Takes the container over from the scene that held it, keeping its place.
BeverageContainerSprite* takeOver(Node* node, Node* drinkNode, BeverageContainerSpriteDelegate* delegate) {
    auto* container = dynamic_cast<BeverageContainerSprite*>(node);
    if (!container) return nullptr;
    ChoiceKit::adopt(container, drinkNode, 3);
    container->setDelegate(delegate);
    return container;
}

// The iced coffee's liquid stands far higher over its picture's centre
// than the usual level leaves room for: drinking goes on until the top of
// the liquid has sunk to the glass's foot, so that the empty sound never
// plays over a third of a glass.
float icedCoffeeEmptyLevel(const BeverageContainerSprite* glass) {
    const float usual = DisplayDrink::emptyLevel(GameSharedService::kDrinkCoffee, 0);
    const Sprite* liquid = glass->getFirstBeverageSprite();
    return liquid ? std::min(usual, -0.5f * liquid->getContentSize().height) : usual;
}

// A glass never picked shows the first one, as the straw scenes do.
int glassNumber(int index) { return std::max(1, index); }

} // namespace

float DisplayDrink::emptyLevel(int drinkKind, int glassIndex) {
    const bool secondRow = (glassIndex - 1) / 3 == 1; // glasses 4 to 6
    switch (drinkKind) {
    case GameSharedService::kDrinkCoffee: return -10;
    case GameSharedService::kDrinkCola: return secondRow ? -40 : -99;
    case GameSharedService::kDrinkJuice: return secondRow ? -30 : -95;
    case GameSharedService::kDrinkSmoothie: return 20;
    default: return 0;
    }
}

DisplayDrink DisplayDrink::build(Node* drinkNode, Node* backgroundHolder, BeverageContainerSpriteDelegate* delegate) {
    DisplayDrink d;
    GameSharedService* shared = GameSharedService::getGameInstance();
    const int kind = shared->drinkKind;
    Node* handedOn = nullptr;
    int glassIndex = 0;
    switch (kind) {
    case GameSharedService::kDrinkCoffee:
        coffeeCounter(backgroundHolder);
        if (shared->coffeeTemperature == kHotCoffee) {
            picture(drinkNode, "bz_dbz_bz_2.png", at(0.5f, 0.25f), 2);
            d.glassFront = picture(drinkNode, "bz_dbz_bzq_2.png", at(0.5f, 0.25f), 6);
            d.coffeeSurface =
                picture(drinkNode, shared->coffeeKind == kMilkCoffee ? "bz_dbz_milk1_2.png" : "bz_dbz_milk2_2.png",
                        at(0.5f, 0.262f), 3);
            return d; // no liquid to take over
        }
        picture(drinkNode, "bz_dbz_bz_1.png", at(0.5f, 0.32f), 3);
        picture(drinkNode, "bz_dbz_bzh_1.png", at(0.5f, 0.32f), 6);
        d.glassFront = picture(drinkNode, "bz_dbz_bzq_1.png", at(0.5f, 0.32f), 6);
        handedOn = shared->drinkImage;
        break;
    case GameSharedService::kDrinkCola:
        glassIndex = glassNumber(shared->colaGlassIndex);
        d.glassFront = picture(drinkNode, ChoiceKit::numbered("zl_bz_bz_%d.png", glassIndex), at(0.5f, 0.21f), 6);
        handedOn = shared->drinkImage;
        break;
    case GameSharedService::kDrinkJuice:
        glassIndex = glassNumber(shared->juiceGlassIndex);
        d.glassFront = picture(drinkNode, ChoiceKit::numbered("zl_bz_bz_%d.png", glassIndex), at(0.5f, 0.3f), 6);
        handedOn = shared->juiceDrinkImage;
        break;
    case GameSharedService::kDrinkSmoothie:
        d.glassFront = picture(drinkNode, ChoiceKit::numbered("bz_bz_bl_%d.png", glassNumber(shared->smoothieCupIndex)),
                               at(0.5f, 0.19f), 6);
        // The straw scene leaves the cup in drinkImage; it is the same node.
        handedOn = shared->smoothieDrinkImage ? shared->smoothieDrinkImage : shared->drinkImage;
        break;
    default: return d;
    }
    d.container = takeOver(handedOn, drinkNode, delegate);
    if (!d.container) return d;
    d.container->setStartPositionY(kind == GameSharedService::kDrinkCoffee ? icedCoffeeEmptyLevel(d.container)
                                                                           : emptyLevel(kind, glassIndex));
    if (kind == GameSharedService::kDrinkCola) d.container->startBubbleFloatAction();
    return d;
}
