/*
 * Offers the smoothie cups and passes the choice on through the shared service. The big button
 * opens a grid that asks this object for its cells, and a tap on a cell closes the grid, stores
 * the cup's number, shows its large picture and reveals the next button. The cell's tag carries
 * that number from the making of the cell to the tap. The two extra layers are made in init, put
 * into the scene by scene(), and still reached through their holders afterwards.
 */
#include "choice/cup/SM_SelectCupScene.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

namespace {
constexpr const char* kCupCell = "bz_xz_bl_%d.png";
} // namespace
using SceneKit::at;

REGISTER_SCENE(SM_SelectCupScene, [](const HandOver&) { return SM_SelectCupScene::scene(); });
Scene* SM_SelectCupScene::scene() {
    Scene* scene = Scene::create();
    SM_SelectCupScene* layer = create();
    // A layer that failed to build still gives the caller an empty scene; the result is null only
    // when the scene itself could not be made.
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("xzsl_bg_1.png")) scene->addChild(bg, 0);
    scene->addChild(layer, 0);
    layer->topLayer_.handTo(scene, 0);
    layer->navigationLayer_.handTo(scene, 0);
    return scene;
}

SM_SelectCupScene* SM_SelectCupScene::create() {
    return createWithInit(new SM_SelectCupScene(), [](SM_SelectCupScene* s) { return s->init(); });
}

void SM_SelectCupScene::onEnter() {
    RVKeyPadScence::onEnter();
    ChoiceKit::packCellsAhead(this, {ChoiceKit::numberedList(kCupCell, kCupCount)});
}

bool SM_SelectCupScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    pickedSprite = nullptr;
    RVUtilities::scaleLayerToLeftbottom(this, kDesignSize);
    if (!topLayer_.make() || !navigationLayer_.make()) return false;
    RVUtilities::scaleLayerToLeftTop(topLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToRightbottom(navigationLayer_.get(), kDesignSize);

    if (Menu* choice =
            ChoiceKit::makeChoiceButton("xzsl_bz_1.png", at(0.5f, 0.77f), [this](MenuItem* s) { CupClick(s); }))
        topLayer_.get()->addChild(choice, 1);
    RVUtilities::addAdvert(topLayer_.get());
    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.06f), [this](MenuItem* s) { nextItemClick(s); }, &nextItem)) {
        // Hidden until menuCallBack has stored a cup, so the player cannot go on without one.
        nextItem->setVisible(false);
        navigationLayer_.get()->addChild(next, 1);
    }
    return true;
}

// The grid's index starts at 0, the pictures and tags at 1: index 0 gives bz_xz_bl_1.png and tag
// 9001, index 15 gives bz_xz_bl_16.png and tag 9016.
MenuItem* SM_SelectCupScene::itemInScrollViewAtIndex(RVScrollView*, int index) {
    return ChoiceKit::makeCell(ChoiceKit::numbered(kCupCell, index + 1), tagBase + index + 1,
                               [this](MenuItem* s) { menuCallBack(s); });
}

void SM_SelectCupScene::CupClick(MenuItem*) {
    tagBase = kCupTagBase;
    SceneKit::playMainButton();
    RVScrollView::showPopupScrollViewWithDelegate(this);
}

void SM_SelectCupScene::menuCallBack(MenuItem* sender) {
    SceneKit::playMainButton();
    RVScrollView::removePopScrollView();
    // Tag 9005 gives 5, so the stored number runs from 1 to 16. The constant is subtracted here,
    // so tagBase must equal it when the cells are made.
    const int n = sender->getTag() - kCupTagBase;
    GameSharedService::getGameInstance()->smoothieCupIndex = n;
    const std::string picture = "bz_bz_bl_" + RVUtilities::convertIntToString(n) + ".png";
    // The first pick makes the sprite and later ones only change its picture. If making it fails,
    // the pointer stays null and the following pick tries again.
    if (pickedSprite) {
        ChoiceKit::showPicture(pickedSprite, picture);
    } else if ((pickedSprite = Sprite::create(picture))) {
        pickedSprite->setPosition(at(0.5f, 0.38f));
        navigationLayer_.get()->addChild(pickedSprite, 6);
    }
    if (nextItem) nextItem->setVisible(true);
}

void SM_SelectCupScene::nextItemClick(MenuItem*) {
    SceneKit::playSubButton();
    // Until the filling scene exists the player stays here.
    SceneKit::slideInFromRight(exit_.build(Chains::next("SM_SelectCupScene")), 0.5f);
}
