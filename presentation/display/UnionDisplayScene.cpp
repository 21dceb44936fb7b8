#include "presentation/display/UnionDisplayScene.h"

#include "draw/DrawScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "presentation/display/DisplayDrink.h"
#include "presentation/pictures/DisplayPictures.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <vector>

using namespace eng;
using SceneKit::at;

REGISTER_SCENE(UnionDisplayScene,
               [](const HandOver& h) { return UnionDisplayScene::scene(h.background, h.lower, h.upper); });

namespace {

const Size kBox(320, 480);
const char* const kSaveScreenKey = "display.saveScreen";
const char* const kShowButtonsKey = "display.showButtons";
const char* const kParticleKey = "display.particle";
constexpr int kDoodleZ = 100;
constexpr int kLentBackgroundZ = -500;
constexpr float kButtonsIn = 0.5f;
constexpr float kButtonsOut = 0.01f;

// The places the buttons wait at (off screen) and come in to.
const Vec2 kShareOut = at(1.5f, 0.9f);
// The share row comes in along the left edge, clear of the draw button's
// halo: four buttons centred on 0.2w would hang off the screen.
constexpr float kShareLeft = 10, kShareScale = 0.8f, kSharePadding = 12;
const Vec2 kModeOut = at(-1.5f, 0.78f), kEatIn = at(0.2f, 0.78f), kDrinkIn = at(0.8f, 0.78f);
const Vec2 kDrawOut = at(1.5f, 0.9f), kDrawIn = at(0.8f, 0.9f);

MenuItem* button(const char* normal, const char* selected, MenuItem::Callback onPress) {
    return MenuItemImage::create(normal, selected, std::move(onPress));
}

void moveTo(Node* node, Vec2 where, float seconds) {
    if (node) node->runAction(MoveTo::create(seconds, where));
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Moves a node that may belong elsewhere under parent, keeping it alive.
void moveUnder(Node* node, Node* parent, int zOrder) {
    if (!node || !parent) return;
    RefPtr<Node> keep(node);
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    parent->addChild(node, zOrder);
}

} // namespace

Scene* UnionDisplayScene::scene(Node* backgroundNode, Node* lowerLayer, Node* upperLayer) {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    UnionDisplayScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer->backgroundHolder.get());
    ChoiceKit::adopt(backgroundNode, layer->backgroundHolder.get(), 0);
    scene->addChild(layer);
    scene->addChild(layer->drinkLayer.get());
    layer->drinkLayer->addChild(layer->drinkNode.get(), 1);
    layer->takeDecorations(lowerLayer, upperLayer);
    scene->addChild(layer->menuLayer.get());
    scene->addChild(layer->emptyLayer_.get());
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
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(false);

    backgroundHolder = Layer::create();
    drinkLayer = Layer::create();
    menuLayer = Layer::create();
    emptyLayer_ = Layer::create();
    drinkNode = Node::create();
    if (!backgroundHolder || !drinkLayer || !menuLayer || !emptyLayer_ || !drinkNode) return false;
    drinkNode->setContentSize(kBox);
    drinkNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    drinkNode->setPosition(at(0.5f, 0.5f));
    RVUtilities::scaleLayerToRightbottom(drinkLayer.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(this, kBox);
    RVUtilities::scaleLayerToRightbottom(emptyLayer_.get(), kBox);
    RVUtilities::scaleLayerToLeftTop(menuLayer.get(), kBox);

    const DisplayDrink drink = DisplayDrink::build(drinkNode.get(), backgroundHolder.get(), this);
    beverageContainer = drink.container;
    glassFront = drink.glassFront;
    coffeeSurface = drink.coffeeSurface;

    buildMenus();
    setTouchEnabled(true);

    doodleNode = Node::create();
    if (doodleNode) drinkLayer->addChild(doodleNode.get(), kDoodleZ);
    scheduleOnce([this](float dt) { particleEffect(dt); }, kParticleKey, 1.0f);
    scheduleUpdate();
    return true;
}

void UnionDisplayScene::buildMenus() {
    std::vector<MenuItem*> shareItems;
    for (MenuItem* item : {
             button("ui_button_fb.png", "ui_button_fba.png", [this](MenuItem* s) { facebookClickCallBack(s); }),
             button("ui_button_yj.png", "ui_button_yja.png", [this](MenuItem* s) { emailClickCallBack(s); }),
             button("ui_button_xc.png", "ui_button_xca.png", [this](MenuItem* s) { screenshotsClickCallBack(s); }),
             button("ui_button_home.png", "ui_button_homea.png", [this](MenuItem* s) { replayClickCallBack(s); }),
         })
        if (item) shareItems.push_back(item);
    float rowWidth = kSharePadding * (static_cast<float>(shareItems.size()) - 1);
    for (MenuItem* item : shareItems) {
        item->setScale(kShareScale);
        rowWidth += kShareScale * item->getContentSize().width;
    }
    shareIn_ = Vec2(kShareLeft + rowWidth / 2, 0.9f * kBox.height);
    shareMenu = Menu::createWithItems(shareItems);
    if (shareMenu) {
        shareMenu->setPosition(kShareOut);
        shareMenu->alignItemsHorizontallyWithPadding(kSharePadding);
        menuLayer->addChild(shareMenu);
    }

    drawItem = button("ui_draw_button1.png", "ui_draw_button2.png", [this](MenuItem* s) { clickDrawButton(s); });
    if (drawItem) {
        drawItem->setPosition(kDrawOut);
        drawItem->setVisible(false);
        if (Menu* drawMenu = Menu::createWithItem(drawItem)) {
            drawMenu->setPosition(0, 0);
            menuLayer->addChild(drawMenu, 4);
        }
    }
    drawButtonHalo = Sprite::create("ui_draw_button_bg.png");
    if (drawButtonHalo) {
        drawButtonHalo->setPosition(kDrawOut);
        drawButtonHalo->setVisible(false);
        drawButtonHalo->runAction(RepeatForever::create(RotateBy::create(4, 360)));
        menuLayer->addChild(drawButtonHalo, 1);
    }

    eatItem = button("ui_button_eat.png", "ui_button_eat1.png", [this](MenuItem* s) { eatClickCallBack(s); });
    drinkItem = button("ui_button_drink.png", "ui_button_drink1.png", [this](MenuItem* s) { drinkClickCallBack(s); });
    std::vector<MenuItem*> modeItems;
    for (MenuItem* item : {eatItem, drinkItem}) {
        if (!item) continue;
        item->setPosition(kModeOut);
        modeItems.push_back(item);
    }
    if (Menu* modeMenu = Menu::createWithItems(modeItems)) {
        modeMenu->setPosition(0, 0);
        menuLayer->addChild(modeMenu, 1);
    }
}

void UnionDisplayScene::takeDecorations(Node* lower, Node* upper) {
    lowerLayer_ = lower;
    upperLayer_ = upper;
    ChoiceKit::adopt(lower, drinkNode.get(), 4);
    ChoiceKit::adopt(upper, drinkNode.get(), 9);
    // Bites erase a copy of the lower decorations, never the glass or the
    // decorations above it.
    biteRenderTexture = RenderTexture::create(kBox.width, kBox.height);
    if (!biteRenderTexture) return;
    biteRenderTexture->setPosition(at(0.5f, 0.5f));
    drinkNode->addChild(biteRenderTexture, 5);
    if (lower) {
        biteRenderTexture->drawNode(lower);
        lower->setVisible(false);
    }
}

// --- entering and the screenshot

void UnionDisplayScene::onEnterTransitionDidFinish() {
    RVKeyPadScence::onEnterTransitionDidFinish();
    schedule([this](float dt) { saveScreen(dt); }, kSaveScreenKey, 0.1f);
    PXSpread::loadChartBoost();
}

void UnionDisplayScene::saveScreen(float) {
    // The buttons are still out of sight: the picture is the drink alone.
    DisplayPictures::screenToTempFolder();
    unschedule(kSaveScreenKey);
    scheduleOnce([this](float dt) { showAllButtons(dt); }, kShowButtonsKey, 1.0f);
}

void UnionDisplayScene::particleEffect(float) {
    if (ParticleSystem* pop = ParticleSystem::create("pop.plist")) {
        pop->setPosition(at(0.5f, 0.4f));
        pop->setAutoRemoveOnFinish(true);
        drinkLayer->addChild(pop, 10);
    }
}

void UnionDisplayScene::showAllButtons(float) {
    moveTo(shareMenu, shareIn_, kButtonsIn);
    moveTo(eatItem, kEatIn, kButtonsIn);
    moveTo(drinkItem, kDrinkIn, kButtonsIn);
    moveTo(drawItem, kDrawIn, kButtonsIn);
    moveTo(drawButtonHalo, kDrawIn, kButtonsIn);
    setShown(drawItem, true);
    setShown(drawButtonHalo, true);
}

void UnionDisplayScene::disappearAllButtons() {
    moveTo(shareMenu, kShareOut, kButtonsOut);
    moveTo(eatItem, kModeOut, kButtonsOut);
    moveTo(drinkItem, kModeOut, kButtonsOut);
    setShown(drawItem, false);
    setShown(drawButtonHalo, false);
}

// --- buttons

void UnionDisplayScene::drinkClickCallBack(MenuItem*) {
    if (eatItem && eatItem->isSelected()) eatItem->unselected();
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

void UnionDisplayScene::facebookClickCallBack(MenuItem*) { SceneKit::playMainButton(); }

void UnionDisplayScene::emailClickCallBack(MenuItem*) {
    SceneKit::playMainButton();
    DisplayPictures::saveScreenToFile(DisplayPictures::kScreenFile);
    DisplayPictures::mail();
}

void UnionDisplayScene::screenshotsClickCallBack(MenuItem*) { DisplayPictures::saveToAlbum(); }

std::string UnionDisplayScene::getPicturePath() const { return DisplayPictures::getPicturePath(); }

void UnionDisplayScene::replayClickCallBack(MenuItem*) {
    auto& audio = AudioEngine::instance();
    if (emptySoundId) audio.stopEffect(emptySoundId);
    if (drinkSoundId) audio.stopEffect(drinkSoundId);
    sipping_ = emptySounding_ = false;
    fingers_.clear();
    SceneKit::playMainButton();
    GameSharedService::getGameInstance()->resetForNewDrink();
    SceneKit::fadeTo(SceneRegistry::build(Chains::kStartScene), 1.0f);
}

Scene* UnionDisplayScene::makeStudioScene() { return ZarvelDraw::DrawScene::scene(this); }

void UnionDisplayScene::clickDrawButton(MenuItem*) {
    SceneKit::playMainButton();
    Scene* studio = makeStudioScene();
    if (!studio) {
        // A studio that failed half way may have borrowed the drink.
        if (drinkNode && drinkNode->getParent() != drinkLayer.get()) didDoodleFinish(drinkNode.get(), nullptr);
        return;
    }
    disappearAllButtons();
    Director::instance().pushScene(studio);
    PXSpread::saveDrawEvent();
}

// --- the drawing studio

Node* UnionDisplayScene::backgroundNode(Layer*) {
    // The background travels with the drink, behind everything in it.
    if (Node* scene = getParent()) {
        if (backgroundHolder && backgroundHolder->getParent() == scene)
            moveUnder(backgroundHolder.get(), drinkNode.get(), kLentBackgroundZ);
    }
    return drinkNode.get();
}

Node* UnionDisplayScene::coverDoodleNode(Layer*) { return doodleNode.get(); }

void UnionDisplayScene::didDoodleFinish(Node* node, Node* doodle) {
    if (!node) return;
    RefPtr<Node> keep(node);
    // Back behind everything in the scene; it keeps its z-order.
    if (Node* scene = getParent()) moveUnder(backgroundHolder.get(), scene, kLentBackgroundZ);
    drinkNode = node;
    moveUnder(node, drinkLayer.get(), 0);
    node->setPosition(at(0.5f, 0.5f));
    if (!doodle) return;
    doodleNode = doodle;
    moveUnder(doodle, drinkLayer.get(), kDoodleZ);
    doodle->setPosition(node->getPosition());
}
