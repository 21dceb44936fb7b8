/*
 * Carries what the display scenes share: the stack of layers, the buttons, the screenshot and the
 * loan of the drink to the drawing studio. stage() and then finishStage() put the layers made by
 * init() into a scene. Once the scene has been entered, a chain of timers takes the screenshot,
 * prepares the studio's pictures and brings in the buttons. openStudio() pushes the studio on top;
 * backgroundNode() and coverDoodleNode() give it the nodes, and didDoodleFinish() puts them back,
 * so the changes made in lending must be undone there.
 */
#include "presentation/display/DisplaySceneBase.h"

#include "draw/DrawScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "presentation/pictures/DisplayPictures.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <vector>

using namespace eng;
using SceneKit::at;

namespace {

// Names for the timers on this node. The screenshot's is needed again to stop it, since that timer
// repeats.
const char* const kSaveScreenKey = "display.saveScreen";
const char* const kShowButtonsKey = "display.showButtons";
const char* const kPrepareStudioKey = "display.prepareStudio";
const char* const kParticleKey = "display.particle";
// As good as at once, so the share row is gone before the studio covers the scene.
constexpr float kButtonsOut = 0.01f;

// Where the buttons wait (off screen) and come in to.
const Vec2 kShareOut = at(1.5f, 0.9f);
// The share row comes in along the left edge, clear of the draw button's
// halo: four buttons centred on 0.2w would hang off the screen.
constexpr float kShareLeft = 10, kShareScale = 0.8f, kSharePadding = 12;
// The same height out and in, so the button slides level: from x = 480 to 256 in a box 320 wide.
const Vec2 kDrawOut = at(1.5f, 0.9f), kDrawIn = at(0.8f, 0.9f);

// A click that is neither Main nor Sub is silent.
void play(DisplaySceneBase::Click click) {
    if (click == DisplaySceneBase::Click::Main) SceneKit::playMainButton();
    if (click == DisplaySceneBase::Click::Sub) SceneKit::playSubButton();
}

// Buttons whose pictures are missing are null, so the callers pass them on untested.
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
    // Without cleanup, as the node is only changing parents and goes straight on under the new
    // one.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    parent->addChild(node, zOrder);
}

} // namespace

// Lays the background, the scene's own layer and the drink, in that order. Whatever is added to
// the scene between this call and finishStage() comes over the drink and under the menus. Null
// when the scene or the layer is missing.
Scene* DisplaySceneBase::stage(DisplaySceneBase* layer, Node* backgroundNode) {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer->backgroundHolder.get());
    ChoiceKit::adopt(backgroundNode, layer->backgroundHolder.get(), 0);
    scene->addChild(layer);
    scene->addChild(layer->drinkLayer.get());
    layer->drinkLayer->addChild(layer->drinkNode.get(), 1);
    return scene;
}

void DisplaySceneBase::finishStage(Scene* scene) {
    // The scene is used untested, so a null result of stage() must be caught by the caller.
    scene->addChild(menuLayer.get());
    scene->addChild(emptyLayer_.get());
}

bool DisplaySceneBase::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(false);

    backgroundHolder = Layer::create();
    drinkLayer = Layer::create();
    menuLayer = Layer::create();
    emptyLayer_ = Layer::create();
    drinkNode = Node::create();
    // These are held by reference from here on, since they have no parent until stage() and
    // finishStage() add them.
    if (!backgroundHolder || !drinkLayer || !menuLayer || !emptyLayer_ || !drinkNode) return false;
    drinkNode->setContentSize(kDesignSize);
    // Centred on its anchor, so that at (0.5, 0.5) and scale 1 the node fills the design box
    // exactly. didDoodleFinish() restores this same place and scale.
    drinkNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    drinkNode->setPosition(at(0.5f, 0.5f));
    RVUtilities::scaleLayerToRightbottom(drinkLayer.get(), kDesignSize);
    RVUtilities::scaleLayerToRightbottom(this, kDesignSize);
    RVUtilities::scaleLayerToRightbottom(emptyLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftTop(menuLayer.get(), kDesignSize);

    // Both button builders add to menuLayer, so they come after it has been made.
    buildShareMenu();
    setTouchEnabled(true);
    buildDrawButton();
    // The studio opens on a tap: its canvas then takes targets made in the
    // quiet frames before.
    const Size canvas = ZarvelDraw::DrawScene::canvasSize(Director::instance().getWinSize());
    studioCanvas_.keep(this, canvas.width, canvas.height, 2);
    // After its build nothing here or in the studio draws into a target of
    // the design box: the run's spares give their memory back until the
    // next drink's scenes are on stage.
    noRunSpares_.forgoRunSpares(this);

    // An empty node to begin with, so that coverDoodleNode() has something to give before the
    // first drawing.
    doodleNode = Node::create();
    if (doodleNode) drinkLayer->addChild(doodleNode.get(), kDoodleZ);
    scheduleOnce([this](float dt) { particleEffect(dt); }, kParticleKey, 1.0f);
    return true;
}

void DisplaySceneBase::buildShareMenu() {
    std::vector<MenuItem*> items;
    for (MenuItem* item : {
             // A button whose picture is missing comes out null and is dropped, and the row closes
             // up.
             MenuItemImage::create("ui_button_fb.png", "ui_button_fba.png",
                                   [this](MenuItem* s) { facebookClickCallBack(s); }),
             MenuItemImage::create("ui_button_yj.png", "ui_button_yja.png",
                                   [this](MenuItem* s) { emailClickCallBack(s); }),
             MenuItemImage::create("ui_button_xc.png", "ui_button_xca.png",
                                   [this](MenuItem* s) { screenshotsClickCallBack(s); }),
             MenuItemImage::create("ui_button_home.png", "ui_button_homea.png",
                                   [this](MenuItem* s) { replayClickCallBack(s); }),
         })
        if (item) items.push_back(item);
    // The gaps first, one fewer than the buttons, then each button's scaled width. Four buttons 60
    // wide give 3 × 12 + 4 × 48 = 228.
    float rowWidth = kSharePadding * (static_cast<float>(items.size()) - 1);
    for (MenuItem* item : items) {
        item->setScale(kShareScale);
        rowWidth += kShareScale * item->getContentSize().width;
    }
    // A menu is placed by the middle of its row, so half the width is added to the left margin: 10
    // + 228 / 2 = 124 for the row above.
    shareIn_ = Vec2(kShareLeft + rowWidth / 2, 0.9f * kDesignSize.height);
    shareMenu = Menu::createWithItems(items);
    if (!shareMenu) return;
    shareMenu->setPosition(kShareOut);
    shareMenu->alignItemsHorizontallyWithPadding(kSharePadding);
    menuLayer->addChild(shareMenu);
}

void DisplaySceneBase::buildDrawButton() {
    drawItem = MenuItemImage::create("ui_draw_button1.png", "ui_draw_button2.png",
                                     [this](MenuItem* s) { clickDrawButton(s); });
    if (drawItem) {
        drawItem->setPosition(kDrawOut);
        drawItem->setVisible(false);
        if (Menu* drawMenu = Menu::createWithItem(drawItem)) {
            // With the menu at the origin the item's own position is a place in menuLayer, which
            // is what lets kDrawOut and kDrawIn be applied to the item itself.
            drawMenu->setPosition(0, 0);
            menuLayer->addChild(drawMenu, 4);
        }
    }
    drawButtonHalo = Sprite::create("ui_draw_button_bg.png");
    if (!drawButtonHalo) return;
    drawButtonHalo->setVisible(false);
    drawButtonHalo->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    // On the button the halo is its child, behind it at -1, and travels with it. Otherwise, or
    // when there is no button to hang it on, it lies in menuLayer under the draw menu and has to
    // be moved on its own.
    if (style_.halo == Halo::OnTheButton && drawItem) {
        const Size s = drawItem->getContentSize();
        drawButtonHalo->setPosition(s.width / 2, s.height / 2);
        drawItem->addChild(drawButtonHalo, -1);
    } else {
        drawButtonHalo->setPosition(kDrawOut);
        menuLayer->addChild(drawButtonHalo, 1);
    }
}

// --- entering and the screenshot

void DisplaySceneBase::onEnterTransitionDidFinish() {
    // Waiting for the transition to end keeps the scene before out of the screenshot.
    RVKeyPadScence::onEnterTransitionDidFinish();
    schedule([this](float dt) { saveScreen(dt); }, kSaveScreenKey, 0.1f);
    PXSpread::loadChartBoost();
}

void DisplaySceneBase::saveScreen(float) {
    // The buttons are still out of sight: the picture is the drink alone.
    DisplayPictures::screenToTempFolder();
    // The timer repeats each 0.1 s; stopping it here makes one picture for each entry.
    unschedule(kSaveScreenKey);
    // Before the draw button comes in: the studio's pictures decode meanwhile.
    scheduleOnce([](float) { ZarvelDraw::DrawScene::preparePictures(); }, kPrepareStudioKey, 0.5f);
    // Counted from the entry: the picture at about 0.1 s, the studio's pictures at 0.6 s, the
    // buttons from 1.1 s.
    scheduleOnce([this](float dt) { showAllButtons(dt); }, kShowButtonsKey, 1.0f);
}

void DisplaySceneBase::particleEffect(float) {
    if (ParticleSystem* pop = ParticleSystem::create("pop.plist")) {
        pop->setPosition(at(0.5f, 0.4f));
        // Nothing here keeps the pointer, so the burst clears itself away when done.
        pop->setAutoRemoveOnFinish(true);
        drinkLayer->addChild(pop, 10);
    }
}

void DisplaySceneBase::showAllButtons(float) {
    const float in = style_.buttonsInSeconds;
    moveTo(shareMenu, shareIn_, in);
    moveTo(drawItem, kDrawIn, in);
    // A halo on the button is carried along by it. Moving it too would send it to kDrawIn measured
    // from the button's corner.
    if (drawButtonHalo && drawButtonHalo->getParent() != drawItem) moveTo(drawButtonHalo, kDrawIn, in);
    setShown(drawItem, true);
    setShown(drawButtonHalo, true);
}

// The draw button is only hidden and keeps its place, so the next showAllButtons() shows it where
// it stood, while the share row slides in again.
void DisplaySceneBase::disappearAllButtons() {
    moveTo(shareMenu, kShareOut, kButtonsOut);
    setShown(drawItem, false);
    setShown(drawButtonHalo, false);
}

// --- buttons

void DisplaySceneBase::facebookClickCallBack(MenuItem*) {
    play(style_.share);
    if (style_.shareRefreshesScreen) DisplayPictures::saveScreenToFile(DisplayPictures::kScreenFile);
}

void DisplaySceneBase::emailClickCallBack(MenuItem*) {
    play(style_.email);
    // Written afresh before mail() is called, so the file holds the screen as it is at the tap.
    DisplayPictures::saveScreenToFile(DisplayPictures::kScreenFile);
    DisplayPictures::mail();
}

void DisplaySceneBase::screenshotsClickCallBack(MenuItem*) {
    play(style_.album);
    DisplayPictures::saveToAlbum();
}

std::string DisplaySceneBase::getPicturePath() const { return DisplayPictures::getPicturePath(); }

void DisplaySceneBase::replayClickCallBack(MenuItem*) {
    if (isLeaving()) return;
    play(style_.home);
    // After the guard, so that a second tap during the fade does not reset twice, and before the
    // build, so that the start scene finds the state already reset.
    GameSharedService::getGameInstance()->resetForNewDrink();
    SceneKit::fadeTo(exit_.build(Chains::kStartScene), style_.homeFadeSeconds);
}

void DisplaySceneBase::clickDrawButton(MenuItem*) {
    if (isLeaving()) return;
    play(style_.draw);
    openStudio();
}

void DisplaySceneBase::openStudio() {
    Scene* studio = ZarvelDraw::DrawScene::scene(this);
    if (!studio) {
        // A studio that failed half way may have borrowed the drink.
        if (drinkNode && drinkNode->getParent() != drinkLayer.get()) didDoodleFinish(drinkNode.get(), nullptr);
        return;
    }
    // Hidden only once the studio exists; after a failure the buttons are still there to be
    // tapped.
    disappearAllButtons();
    studioOpen_ = true;
    // Pushed, not put in this scene's place: this one must live on to take the drink back in
    // didDoodleFinish().
    Director::instance().pushScene(studio);
    PXSpread::saveDrawEvent();
}

// --- the drawing studio

Node* DisplaySceneBase::backgroundNode(Layer*) {
    // The background travels with the drink, behind everything in it.
    if (Node* scene = getParent()) {
        // Lent only while it still hangs in the scene, so asking again does not shift it a second
        // time.
        if (backgroundHolder && backgroundHolder->getParent() == scene) {
            moveUnder(backgroundHolder.get(), drinkNode.get(), kLentBackgroundZ);
            // Still over the whole screen where the drink's layer is shrunk.
            Node* holder = backgroundHolder.get();
            // Undoes the drink layer's scale: at 0.8 the holder gets 1.25, and the two multiply to
            // 1.
            holder->setScale(1 / drinkLayer->getScale());
            holder->setPosition(Vec2());
            // Where the holder's corner falls while its position is zero. The screen's origin less
            // this corner is the shift needed: origin at -10 and corner at 30 give -40, which puts
            // the corner at -10. The holder must already be under drinkNode and scaled, since both
            // enter into the conversion.
            const Vec2 corner = drinkNode->convertToNodeSpace(holder->convertToWorldSpace(Vec2()));
            holder->setPosition(drinkNode->convertToNodeSpace(Vec2()) - corner);
        }
    }
    return drinkNode.get();
}

Node* DisplaySceneBase::coverDoodleNode(Layer*) { return doodleNode.get(); }

void DisplaySceneBase::didDoodleFinish(Node* node, Node* doodle) {
    // Cleared before the test for null, so that a studio that returns no node counts as closed
    // too.
    studioOpen_ = false;
    if (!node) return;
    RefPtr<Node> keep(node);
    // Back behind everything in the scene; it keeps its z-order.
    if (Node* scene = getParent()) moveUnder(backgroundHolder.get(), scene, kLentBackgroundZ);
    // Takes back the scale and shift that backgroundNode() gave it for the loan.
    if (backgroundHolder) {
        backgroundHolder->setScale(1);
        backgroundHolder->setPosition(Vec2());
    }
    // Whatever node comes back is the drink from now on, even if it is not the one that was lent.
    drinkNode = node;
    moveUnder(node, drinkLayer.get(), 0);
    node->setPosition(at(0.5f, 0.5f));
    node->setScale(1); // the studio shows it at the layer's scale
    // No new doodle leaves doodleNode as it was; openStudio() relies on this when it fetches back
    // a borrowed drink.
    if (!doodle) return;
    doodleNode = doodle;
    moveUnder(doodle, drinkLayer.get(), kDoodleZ);
    // The doodle is a picture of the screen from its bottom-left corner.
    const Size d = doodle->getContentSize();
    // Measured in screen points, so the layer's scale is divided out: at scale 2 a doodle 640 wide
    // is drawn at 0.5 and again covers 640. Its middle goes to half its size from the screen's
    // corner, turned into the layer's space.
    doodle->setScale(1 / drinkLayer->getScale());
    doodle->setPosition(drinkLayer->convertToNodeSpace(Vec2(d.width / 2, d.height / 2)));
}
