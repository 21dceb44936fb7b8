/*
 * Puts a stick into the mould chosen earlier and sends the assembled base on. init reads the mould
 * number from GameSharedService and stacks mould and front on the base through IcePopParts. The
 * grid then asks this object for its cells, and a tap ends in menuCallback, which stores the stick
 * number and creates the stick sprite, or merely changes its picture if there is one. The base is
 * the shared parent of these parts, so next needs to hand over just that one node.
 */
#include "choice/icepop/IM_SelectIceStickScene.h"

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

constexpr const char* kStickCell = "ice_maker_sl_gzt_gzt_%d.png";
constexpr const char* kStickFrame = "ice_maker_ui_xzk_1.png";
constexpr const char* kStickFrameSelected = "ice_maker_ui_xzk_2.png";
const Size kBox(320, 480);
} // namespace

REGISTER_SCENE(IM_SelectIceStickScene, [](const HandOver&) { return IM_SelectIceStickScene::scene(); });

Scene* IM_SelectIceStickScene::scene() {
    Scene* scene = Scene::create();
    IM_SelectIceStickScene* layer = create();
    // A scene without its layer is returned bare, and a null scene is returned as null.
    if (!scene || !layer) return scene;
    // These parts all have z-order 0 and are ranked by the order of adding. The layer can go in
    // ahead of the background because init puts its pictures and buttons on the three held layers,
    // not on the layer itself.
    scene->addChild(layer, 0);
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ice_maker_ui_bgt_1.png")) scene->addChild(bg, 0);
    layer->contentLayer_.handTo(scene, 0);
    layer->nextLayer_.handTo(scene, 0);
    layer->topLayer_.handTo(scene, 0);
    return scene;
}

IM_SelectIceStickScene* IM_SelectIceStickScene::create() {
    return createWithInit(new IM_SelectIceStickScene(), [](IM_SelectIceStickScene* s) { return s->init(); });
}

void IM_SelectIceStickScene::onEnter() {
    RVKeyPadScence::onEnter();
    // The two frame pictures are passed along because itemInScrollViewAtIndex builds its cells
    // with them.
    ChoiceKit::packCellsAhead(this, {ChoiceKit::numberedList(kStickCell, kStickCount)}, kStickFrame,
                              kStickFrameSelected);
}

bool IM_SelectIceStickScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    if (!contentLayer_.make() || !nextLayer_.make() || !topLayer_.make()) return false;
    RVUtilities::scaleLayerToLeftbottom(this, kBox);
    RVUtilities::scaleLayerToMiddleBottom(contentLayer_.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(nextLayer_.get(), kBox);
    RVUtilities::scaleLayerToMiddleTop(topLayer_.get(), kBox);
    RVUtilities::addAdvert(topLayer_.get());

    if (Menu* choice = ChoiceKit::makeChoiceButton(
            "ice_maker_xzsl_gz.png", at(0.5f, 0.78f), [this](MenuItem* s) { selectStickMenuItemCallFunc(s); },
            "ice_maker_slx_kdt.png", "ice_maker_slx_kdtx.png"))
        topLayer_.get()->addChild(choice, 1);
    IcePopParts::addCounter(contentLayer_.get());
    mouldBase_ = IcePopParts::addMouldBase(contentLayer_.get());
    // This number counts from 1, as the mould scene stores tag minus 9999, so it goes into the
    // picture names without adding 1.
    const int m = GameSharedService::getGameInstance()->iceMouldIndex;
    // The mould takes z 1 here, leaving 2 free for the stick beneath the front at 3. Both calls do
    // nothing when the base is null.
    IcePopParts::addMould(mouldBase_, m, 1);
    IcePopParts::addMouldFront(mouldBase_, m);

    if (Menu* nextMenu = SceneKit::nextButton(
            at(1.0f, 0.0f), [this](MenuItem* s) { next(s); }, &nextItem_)) {
        // Anchoring the button by its bottom-right corner keeps it whole inside the box, because
        // its position is the box's own bottom-right corner. Centred there, most of it would stick
        // out.
        nextItem_->setAnchorPoint(Vec2(1, 0));
        nextItem_->setVisible(false);
        nextLayer_.get()->addChild(nextMenu);
    }
    return true;
}

// Index 4 gives picture 5 and tag 90004, from which menuCallback recovers the stick.
MenuItem* IM_SelectIceStickScene::itemInScrollViewAtIndex(RVScrollView*, int index) {
    return ChoiceKit::makeCell(
        ChoiceKit::numbered(kStickCell, index + 1), kCellTagBase + index, [this](MenuItem* s) { menuCallback(s); },
        kStickFrame, kStickFrameSelected);
}

void IM_SelectIceStickScene::selectStickMenuItemCallFunc(MenuItem*) {
    SceneKit::playMainButton();
    RVScrollView::showPopupScrollViewWithDelegate(this);
}

void IM_SelectIceStickScene::menuCallback(MenuItem* sender) {
    SceneKit::playSubButton();
    RVScrollView::removePopScrollView();
    // The offset is one less than kCellTagBase, so the result already counts from 1: 90004 - 89999
    // = 5, which selects ice_maker_mxt_gzt_gzt_5.png.
    const int stick = sender->getTag() - kStickTagOffset;
    GameSharedService::getGameInstance()->iceStickIndex = stick;
    const std::string picture = ChoiceKit::numbered("ice_maker_mxt_gzt_gzt_%d.png", stick);
    // On a later pick the sprite keeps its place and z-order. Returning here is fine for the next
    // button, which the first pick made visible.
    if (stickSprite_) {
        ChoiceKit::showPicture(stickSprite_, picture);
        return;
    }
    // Creation is not tried without a base, and stickSprite_ stays null if the picture is missing,
    // so the next pick comes this way again.
    if (mouldBase_ && (stickSprite_ = Sprite::create(picture))) {
        const Size b = mouldBase_->getContentSize();
        // The position is in the base's own space, so half its width and height is its middle:
        // (100, 60) on a base of 200 by 120.
        stickSprite_->setPosition(b.width / 2, b.height / 2);
        mouldBase_->addChild(stickSprite_, kStickZ);
    }
    // A missing picture must not keep the player here.
    if (nextItem_) nextItem_->setVisible(true);
}

void IM_SelectIceStickScene::next(MenuItem*) {
    SceneKit::playSubButton();
    HandOver handOver;
    // The mould, stick and front travel as children of the base. The pointer is null if the base's
    // picture could not be loaded.
    handOver.mould = mouldBase_;
    // The freezer takes the base over while it is built; hold it until then.
    RefPtr<Node> keep(mouldBase_);
    // Until the freezer scene exists the player stays here.
    SceneKit::slideInFromRight(exit_.build(Chains::next("IM_SelectIceStickScene"), handOver), 0.5f);
}
