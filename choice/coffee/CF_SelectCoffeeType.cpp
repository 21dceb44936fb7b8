/*
 * Builds the screen where a coffee and then its temperature are picked, and lets the player go on
 * only after both picks. Four image buttons share one callback, which splits on the button's tag;
 * each handler stores that tag in the shared game state and moves a marker sprite onto the pressed
 * button. The next button starts hidden, is shown by a temperature pick and is hidden again by a
 * coffee pick. The layer's init has to run before the scene is assembled, since it makes the
 * navigation layer that is handed over.
 */
#include "choice/coffee/CF_SelectCoffeeType.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

namespace {

const Size kBox(320, 480);

struct Button {
    int tag;
    const char* normal;
    const char* selected;
    const char* label; // on the temperature buttons
    Vec2 at;           // fractions of the box
};

// The label also decides visibility: init hides the rows that have one. Rows follow the order of
// buttons_, and positions are fractions, so (0.27, 0.73) is (86.4, 350.4) in the 320 by 480 box.
const Button kButtons[4] = {
    {CF_SelectCoffeeType::kKindTag1, "ui_ntxz.png", "ui_ntxz1.png", nullptr, Vec2(0.27f, 0.73f)},
    {CF_SelectCoffeeType::kKindTag2, "ui_msxz.png", "ui_msxz1.png", nullptr, Vec2(0.69f, 0.73f)},
    {CF_SelectCoffeeType::kHotTag, "ui_xzbz2.png", "ui_xzbz2.png", "ui_hot.png", Vec2(0.27f, 0.37f)},
    {CF_SelectCoffeeType::kColdTag, "ui_xzbz1.png", "ui_xzbz1.png", "ui_cold.png", Vec2(0.69f, 0.37f)},
};

bool isKind(int tag) { return tag == CF_SelectCoffeeType::kKindTag1 || tag == CF_SelectCoffeeType::kKindTag2; }

// A marker at a fraction of the button's size.
void markButton(Sprite* marker, MenuItem* button, float fx, float fy) {
    if (!marker || !button) return;
    // The parent has to change first, because the position is measured in the button's own space:
    // 0.48 and 0.4 on a 100 by 80 button give (48, 32).
    ChoiceKit::adopt(marker, button, 1);
    const Size s = button->getContentSize();
    marker->setPosition(fx * s.width, fy * s.height);
    // A new coffee pick may have hidden the temperature marker, so it has to be shown again here.
    marker->setVisible(true);
}

} // namespace

REGISTER_SCENE(CF_SelectCoffeeType, [](const HandOver&) { return CF_SelectCoffeeType::scene(); });

Scene* CF_SelectCoffeeType::scene() {
    Scene* scene = Scene::create();
    CF_SelectCoffeeType* layer = create();
    // Without the layer the caller still gets a bare scene, not null.
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ui_jmbg.jpg")) scene->addChild(bg, 0);
    scene->addChild(layer, 0);
    layer->navigationLayer_.handTo(scene, 0);
    return scene;
}

CF_SelectCoffeeType* CF_SelectCoffeeType::create() {
    return createWithInit(new CF_SelectCoffeeType(), [](CF_SelectCoffeeType* s) { return s->init(); });
}

// A missing button picture fails the whole layer, while missing markers, labels or navigation
// buttons are tolerated and tested for null where they are used.
bool CF_SelectCoffeeType::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(false);
    if (!navigationLayer_.make()) return false;
    RVUtilities::scaleLayerToLeftTop(this, kBox);
    RVUtilities::scaleLayerToRightbottom(navigationLayer_.get(), kBox);
    RVUtilities::addAdvert(this);

    std::vector<MenuItem*> items;
    for (int i = 0; i < 4; ++i) {
        const Button& b = kButtons[i];
        auto* item = MenuItemImage::create(b.normal, b.selected, [this](MenuItem* s) {
            if (isKind(s->getTag())) menuCoffeeClick(s);
            else menuTemperatureClick(s);
        });
        if (!item) return false;
        item->setTag(b.tag);
        item->setPosition(at(b.at.x, b.at.y));
        if (b.label) {
            if (Sprite* label = Sprite::create(b.label)) {
                label->setPosition(0.3f * 320, 0.25f * 480);
                item->addChild(label, 1);
            }
            item->setVisible(false);
        }
        buttons_[i] = item;
        items.push_back(item);
    }
    if (Menu* menu = Menu::createWithItems(items)) {
        menu->setPosition(0, 0);
        addChild(menu, 1);
    }
    kindMarker_ = Sprite::create("ui_jmg.png");
    temperatureMarker_ = Sprite::create("ui_xgt.png");

    if (Menu* next = SceneKit::nextButton(
            at(0.8f, 0.06f), [this](MenuItem* s) { OnNextMenuClick(s); }, &nextItem_)) {
        nextItem_->setVisible(false);
        navigationLayer_.get()->addChild(next, 1);
    }
    if (Menu* back = SceneKit::backButton(at(0.2f, 0.06f), [this](MenuItem* s) { swapToBackScene(s); }))
        navigationLayer_.get()->addChild(back, 1);
    return true;
}

MenuItem* CF_SelectCoffeeType::getButton(int tag) const {
    for (MenuItem* b : buttons_)
        if (b && b->getTag() == tag) return b;
    return nullptr;
}

// The temperature stored earlier is not cleared; hiding the next button keeps the player from
// going on until a new pick overwrites it. Pressing the same coffee twice resets this step as
// well.
void CF_SelectCoffeeType::menuCoffeeClick(MenuItem* sender) {
    SceneKit::playSubButton();
    GameSharedService::getGameInstance()->coffeeKind = sender->getTag();
    // A new coffee asks for its temperature again.
    if (markedKind_ && temperatureMarker_) temperatureMarker_->setVisible(false);
    markButton(kindMarker_.get(), sender, 0.48f, 0.4f);
    markedKind_ = sender;
    for (int tag : {kHotTag, kColdTag}) {
        if (MenuItem* t = getButton(tag)) {
            t->setVisible(true);
            // A second coffee press within the one-second fade would otherwise leave two fades
            // running on the same button.
            t->stopAllActions();
            t->runAction(FadeIn::create(1.0f));
        }
    }
    if (nextItem_) nextItem_->setVisible(false);
}

void CF_SelectCoffeeType::menuTemperatureClick(MenuItem* sender) {
    SceneKit::playSubButton();
    GameSharedService::getGameInstance()->coffeeTemperature = sender->getTag();
    markButton(temperatureMarker_.get(), sender, 0.6f, 0.52f);
    if (nextItem_) nextItem_->setVisible(true);
}

void CF_SelectCoffeeType::OnNextMenuClick(MenuItem*) {
    SceneKit::playSubButton();
    if (nextItem_) nextItem_->stopAllActions();
    // Until the grinding scene exists the player stays here.
    SceneKit::slideInFromRight(exit_.build(Chains::next("CF_SelectCoffeeType")), 0.5f);
}

void CF_SelectCoffeeType::swapToBackScene(MenuItem*) {
    SceneKit::playSubButton();
    SceneKit::slideInFromLeft(exit_.build(Chains::kStartScene), 0.3f);
}
