/*
 * Builds the closing scene of a drink: the drink itself, the decorations handed over and two
 * buttons that choose between drinking and biting. The layer is created and initialised first,
 * then staged, then given the decorations, and the menus go on last. The mode buttons set a pair
 * of flags that the touch handlers read when a finger comes down. Those handlers also use the bite
 * target made here, and going home stops the sounds they started.
 */
#include "presentation/display/UnionDisplayScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "presentation/display/DisplayDrink.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <vector>

using namespace eng;
using SceneKit::at;

REGISTER_SCENE(UnionDisplayScene,
               [](const HandOver& h) { return UnionDisplayScene::scene(h.background, h.lower, h.upper); });

const DisplaySceneBase::Style UnionDisplayScene::kStyle{
    /*share*/ Click::Main,
    /*email*/ Click::Main,
    /*album*/ Click::None,
    /*home*/ Click::Main,
    /*draw*/ Click::Main,
    /*shareRefreshesScreen*/ false,
    /*buttonsInSeconds*/ 0.5f,
    /*homeFadeSeconds*/ 1.0f,
    /*halo*/ Halo::BesideTheButton,
};

namespace {

constexpr float kModeButtonsOut = 0.01f;
// Out at the edges, clear of a straw's top.
const Vec2 kModeOut = at(-1.5f, 0.76f), kEatIn = at(0.12f, 0.76f), kDrinkIn = at(0.88f, 0.76f);

// Either mode button may be null when its pictures could not be made, so the callers pass them
// unchecked.
void moveTo(Node* node, Vec2 where, float seconds) {
    if (node) node->runAction(MoveTo::create(seconds, where));
}

} // namespace

Scene* UnionDisplayScene::scene(Node* backgroundNode, Node* lowerLayer, Node* upperLayer) {
    UnionDisplayScene* layer = create();
    Scene* scene = stage(layer, backgroundNode);
    if (!scene) return nullptr;
    // A null layer never gets here, as stage() has then returned null. The drink node that
    // receives the decorations already exists, because create() ran init().
    layer->takeDecorations(lowerLayer, upperLayer);
    layer->finishStage(scene);
    return scene;
}

UnionDisplayScene* UnionDisplayScene::create() {
    return createWithInit(new UnionDisplayScene(), [](UnionDisplayScene* s) { return s->init(); });
}

UnionDisplayScene::~UnionDisplayScene() {
    // The glass may outlive us in the studio's hands for a moment.
    if (beverageContainer && beverageContainer->getDelegate() == this) beverageContainer->setDelegate(nullptr);
}

bool UnionDisplayScene::init() {
    // The base goes first: the steps below build into the drink node, the background holder and
    // the menu layer.
    if (!DisplaySceneBase::init()) return false;
    const DisplayDrink drink = DisplayDrink::build(drinkNode.get(), backgroundHolder.get(), this);
    beverageContainer = drink.container;
    glassFront = drink.glassFront;
    coffeeSurface = drink.coffeeSurface;
    buildModeMenu();
    // Hot coffee sinks only through update(); without this its surface would stay put and the
    // drink would never end.
    scheduleUpdate();
    return true;
}

void UnionDisplayScene::buildModeMenu() {
    eatItem =
        MenuItemImage::create("ui_button_eat.png", "ui_button_eat1.png", [this](MenuItem* s) { eatClickCallBack(s); });
    drinkItem = MenuItemImage::create("ui_button_drink.png", "ui_button_drink1.png",
                                      [this](MenuItem* s) { drinkClickCallBack(s); });
    std::vector<MenuItem*> modeItems;
    for (MenuItem* item : {eatItem, drinkItem}) {
        if (!item) continue;
        item->setPosition(kModeOut);
        modeItems.push_back(item);
    }
    if (Menu* modeMenu = Menu::createWithItems(modeItems)) {
        // With the menu at the origin, the items' positions are plain design coordinates, as
        // kEatIn and kDrinkIn are.
        modeMenu->setPosition(0, 0);
        menuLayer->addChild(modeMenu, 1);
    }
}

void UnionDisplayScene::takeDecorations(Node* lower, Node* upper) {
    lowerLayer_ = lower;
    upperLayer_ = upper;
    // Lower decorations lie at 4, their bitten copy at 5 and the upper ones at 9, so the copy
    // takes the place of the lower layer without covering the upper.
    ChoiceKit::adopt(lower, drinkNode.get(), 4);
    ChoiceKit::adopt(upper, drinkNode.get(), 9);
    // Bites erase a copy of the lower decorations, never the glass or the
    // decorations above it.
    biteRenderTexture = RenderTexture::create(kDesignSize.width, kDesignSize.height);
    // Without a target the lower decorations stay visible, whole.
    if (!biteRenderTexture) return;
    biteRenderTexture->setPosition(at(0.5f, 0.5f));
    drinkNode->addChild(biteRenderTexture, 5);
    if (lower) {
        biteRenderTexture->drawNode(lower);
        // Left visible, the original would show through every hole bitten in its copy.
        lower->setVisible(false);
    }
}

void UnionDisplayScene::showAllButtons(float dt) {
    DisplaySceneBase::showAllButtons(dt);
    moveTo(eatItem, kEatIn, getStyle().buttonsInSeconds);
    moveTo(drinkItem, kDrinkIn, getStyle().buttonsInSeconds);
}

void UnionDisplayScene::disappearAllButtons() {
    DisplaySceneBase::disappearAllButtons();
    moveTo(eatItem, kModeOut, kModeButtonsOut);
    moveTo(drinkItem, kModeOut, kModeButtonsOut);
}

void UnionDisplayScene::drinkClickCallBack(MenuItem*) {
    if (eatItem && eatItem->isSelected()) eatItem->unselected();
    // The two flags are never both true. Until a mode is chosen both are false, and a touch on the
    // unfinished drink neither sips nor bites.
    isEating = false;
    isDrinking = true;
    if (drinkItem) drinkItem->selected();
}

void UnionDisplayScene::eatClickCallBack(MenuItem*) {
    isEating = true;
    if (eatItem) eatItem->selected();
    isDrinking = false;
    if (drinkItem && drinkItem->isSelected()) drinkItem->unselected();
}

void UnionDisplayScene::replayClickCallBack(MenuItem* sender) {
    if (isLeaving()) return;
    auto& audio = AudioEngine::instance();
    if (emptySoundId) audio.stopEffect(emptySoundId);
    if (drinkSoundId) audio.stopEffect(drinkSoundId);
    // With the flags down, the pausing in onExit() returns early and leaves the stopped sounds
    // alone.
    sipping_ = emptySounding_ = false;
    fingers_.clear();
    DisplaySceneBase::replayClickCallBack(sender);
}
