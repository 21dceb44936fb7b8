/*
 * Lets the player choose a mould and stands it on a base that stays hidden until then. A tap in
 * the grid reaches menuCallback, which records the number both in mould_ and in GameSharedService,
 * where the stick scene reads it. The first pick shows the base, adds the mould to it and reveals
 * the next button; later picks just change the mould's picture. nextMenu hands over the base, and
 * the back button leads to the start scene.
 */
#include "choice/icepop/IM_SelectModleScene.h"

#include "choice/icepop/IcePopParts.h"
#include "choice/widgets/grid/RVScrollView.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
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

constexpr const char* kMouldCell = "ice_maker_sl_ice_ice_%d.png";
const Size kBox(320, 480);
} // namespace

REGISTER_SCENE(IM_SelectModleScene, [](const HandOver&) { return IM_SelectModleScene::scene(); });

Scene* IM_SelectModleScene::scene() {
    Scene* scene = Scene::create();
    IM_SelectModleScene* layer = create();
    if (!scene || !layer) return scene;
    // With z-order 0 throughout, the background has to be added first to rank below the held
    // layers.
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ice_maker_ui_bgt_1.png")) scene->addChild(bg, 0);
    scene->addChild(layer, 0);
    layer->contentLayer_.handTo(scene, 0);
    layer->nextLayer_.handTo(scene, 0);
    layer->topLayer_.handTo(scene, 0);
    layer->backLayer_.handTo(scene, 0);
    return scene;
}

IM_SelectModleScene* IM_SelectModleScene::create() {
    return createWithInit(new IM_SelectModleScene(), [](IM_SelectModleScene* s) { return s->init(); });
}

void IM_SelectModleScene::onEnter() {
    RVKeyPadScence::onEnter();
    ChoiceKit::packCellsAhead(this, {ChoiceKit::numberedList(kMouldCell, kMouldCount)});
}

bool IM_SelectModleScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    // The rest of init uses these layers without checking them, so it stops here if one cannot be
    // made.
    if (!contentLayer_.make() || !nextLayer_.make() || !topLayer_.make() || !backLayer_.make()) return false;
    RVUtilities::scaleLayerToLeftbottom(this, kBox);
    RVUtilities::scaleLayerToMiddleBottom(contentLayer_.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(nextLayer_.get(), kBox);
    RVUtilities::scaleLayerToMiddleTop(topLayer_.get(), kBox);
    // There is one held layer per alignment, since each is scaled towards a different side of the
    // screen: content to the middle bottom, next to the right, the choice button to the top, and
    // back to the left.
    RVUtilities::scaleLayerToLeftbottom(backLayer_.get(), kBox);
    RVUtilities::addAdvert(topLayer_.get());

    IcePopParts::addCounter(contentLayer_.get());
    if (Menu* choice = ChoiceKit::makeChoiceButton(
            "ice_maker_xzsl_tat.png", at(0.5f, 0.78f), [this](MenuItem* s) { selectModleMenuItemCallFunc(s); },
            "ice_maker_slx_kdt.png", "ice_maker_slx_kdtx.png"))
        topLayer_.get()->addChild(choice, 1);
    mouldBase_ = IcePopParts::addMouldBase(contentLayer_.get());
    // An empty base would show before anything is chosen; menuCallback makes it visible.
    if (mouldBase_) mouldBase_->setVisible(false);

    if (Menu* next = SceneKit::nextButton(
            at(0.8f, 0.06f), [this](MenuItem* s) { nextMenu(s); }, &nextItem_)) {
        nextItem_->setVisible(false);
        nextLayer_.get()->addChild(next);
    }
    if (Menu* back = SceneKit::backButton(at(0.2f, 0.06f), [this](MenuItem* s) { swapToBackScene(s); }))
        backLayer_.get()->addChild(back);
    return true;
}

// Index 2 gives picture 3 and tag 10002.
MenuItem* IM_SelectModleScene::itemInScrollViewAtIndex(RVScrollView*, int index) {
    return ChoiceKit::makeCell(ChoiceKit::numbered(kMouldCell, index + 1), kCellTagBase + index,
                               [this](MenuItem* s) { menuCallback(s); });
}

void IM_SelectModleScene::selectModleMenuItemCallFunc(MenuItem*) {
    SceneKit::playMainButton();
    RVScrollView::showPopupScrollViewWithDelegate(this);
}

void IM_SelectModleScene::menuCallback(MenuItem* sender) {
    SceneKit::playSubButton();
    RVScrollView::removePopScrollView();
    // The offset is one below kCellTagBase, so the result counts from 1: 10002 - 9999 = 3. That
    // number goes into the picture name as it is.
    mould_ = sender->getTag() - kMouldTagOffset;
    GameSharedService::getGameInstance()->iceMouldIndex = mould_;
    // Changing the picture keeps the one sprite on the base. Calling addMould again would stack a
    // second mould over the first.
    if (mouldSprite_) {
        ChoiceKit::showPicture(mouldSprite_, IcePopParts::mouldPicture(mould_));
        return;
    }
    if (mouldBase_) mouldBase_->setVisible(true);
    // Null when the base or the picture is missing; mouldSprite_ then stays null and the next pick
    // tries again. The mould is the base's sole child added here, so z 0 is enough.
    mouldSprite_ = IcePopParts::addMould(mouldBase_, mould_, 0);
    // A missing picture must not keep the player here.
    if (nextItem_) nextItem_->setVisible(true);
}

void IM_SelectModleScene::nextMenu(MenuItem*) {
    SceneKit::playSubButton();
    HandOver handOver;
    // The base brings the mould sprite with it as a child, while the mould's number travels
    // separately in GameSharedService.
    handOver.mould = mouldBase_;
    // The maker takes the base over while it is built; hold it until then.
    RefPtr<Node> keep(mouldBase_);
    // Until the maker scene exists the player stays here.
    SceneKit::slideInFromRight(exit_.build(Chains::next("IM_SelectModleScene"), handOver), 0.5f);
}

void IM_SelectModleScene::swapToBackScene(MenuItem*) {
    SceneKit::playSubButton();
    SceneKit::slideInFromLeft(exit_.build(Chains::kStartScene), 0.3f);
}
