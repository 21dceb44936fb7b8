/*
 * Offers four picture buttons as the smoothie's base and remembers the one tapped.
 * SM_SelectMaterialType turns the button's tag into a number from 0 to 3, stores it in
 * GameSharedService, moves a single marker sprite onto that button and reveals the next button.
 * The player can change the choice freely until leaving, as each tap overwrites the last.
 */
#include "choice/smoothie/SM_SelectMaterial.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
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

struct Base {
    const char* normal;
    const char* selected;
    Vec2 at; // fractions of the box
};

// A row's index is the number stored as smoothieFlavour, so reordering the rows changes what a
// stored number means. The second picture is the button's selected look.
const Base kBases[4] = {
    {"xzsc_xzsc_1.png", "xzsc_xzsc_2.png", Vec2(0.25f, 0.7f)},
    {"xzsc_xzsc_3.png", "xzsc_xzsc_4.png", Vec2(0.75f, 0.7f)},
    {"xzsc_xzsc_5.png", "xzsc_xzsc_6.png", Vec2(0.25f, 0.3f)},
    {"xzsc_xzsc_7.png", "xzsc_xzsc_8.png", Vec2(0.75f, 0.3f)},
};

} // namespace

REGISTER_SCENE(SM_SelectMaterial, [](const HandOver&) { return SM_SelectMaterial::scene(); });

Scene* SM_SelectMaterial::scene() {
    // Done before this scene creates anything, so textures nobody uses any more are released
    // before its own pictures are loaded.
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    SM_SelectMaterial* layer = create();
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("xzsc_bg_1.jpg")) scene->addChild(bg, 0);
    scene->addChild(layer, 0);
    layer->navigationLayer_.handTo(scene, 0);
    return scene;
}

SM_SelectMaterial* SM_SelectMaterial::create() {
    return createWithInit(new SM_SelectMaterial(), [](SM_SelectMaterial* s) { return s->init(); });
}

bool SM_SelectMaterial::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    if (!navigationLayer_.make()) return false;
    RVUtilities::scaleLayerToLeftTop(this, kBox);
    RVUtilities::scaleLayerToRightbottom(navigationLayer_.get(), kBox);
    RVUtilities::addAdvert(this);
    base_ = kNone;

    std::vector<MenuItem*> items;
    for (int i = 0; i < 4; ++i) {
        auto* item = MenuItemImage::create(kBases[i].normal, kBases[i].selected,
                                           [this](MenuItem* s) { SM_SelectMaterialType(s); });
        // A missing button picture makes the whole init fail, unlike the marker below, which is
        // optional.
        if (!item) return false;
        item->setTag(kBaseTag + i);
        item->setPosition(at(kBases[i].at.x, kBases[i].at.y));
        bases_[i] = item;
        items.push_back(item);
    }
    if (Menu* menu = Menu::createWithItems(items)) {
        // With the menu at the origin, the items' positions count directly as positions in the
        // layer.
        menu->setPosition(0, 0);
        addChild(menu, 1);
    }
    // The marker has no parent until the first tap, so marker_ is what keeps it alive; the tap
    // handler then puts it on a button.
    marker_ = Sprite::create("ui_xzk_qd.png");
    if (marker_) marker_->setVisible(false);

    if (Menu* next = SceneKit::nextButton(
            at(0.81f, 0.06f), [this](MenuItem* s) { OnNextMenuClick(s); }, &nextItem_)) {
        nextItem_->setVisible(false);
        navigationLayer_.get()->addChild(next);
    }
    if (Menu* back = SceneKit::backButton(at(0.19f, 0.06f), [this](MenuItem* s) { swapToBackScene(s); }))
        navigationLayer_.get()->addChild(back);
    return true;
}

// Numbers outside 0 to 3 give null instead of reading past the array.
MenuItem* SM_SelectMaterial::getBaseItem(int base) const { return base >= 0 && base < 4 ? bases_[base] : nullptr; }

void SM_SelectMaterial::SM_SelectMaterialType(MenuItem* sender) {
    SceneKit::playSubButton();
    base_ = sender->getTag() - kBaseTag;
    GameSharedService::getGameInstance()->smoothieFlavour = base_;
    if (Sprite* marker = marker_.get()) {
        ChoiceKit::adopt(marker, sender, 1); // off the button marked before, if any
        const Size s = sender->getContentSize();
        // The marker is now a child of the button, so this is in the button's own space: (48, 22)
        // on one of 100 by 50, a little left of and below the middle.
        marker->setPosition(0.48f * s.width, 0.44f * s.height);
        marker->setVisible(true);
        // Starts from transparent so that the half-second fade is seen on each tap, including when
        // the marker was already showing.
        marker->setOpacity(0);
        marker->runAction(FadeIn::create(0.5f));
    }
    if (nextItem_) nextItem_->setVisible(true);
}

// No HandOver is filled in here, because the choice travels through smoothieFlavour in
// GameSharedService.
void SM_SelectMaterial::OnNextMenuClick(MenuItem*) {
    SceneKit::playSubButton();
    // Until the squeezing scene exists the player stays here.
    SceneKit::slideInFromRight(exit_.build(Chains::next("SM_SelectMaterial")), 0.5f);
}

void SM_SelectMaterial::swapToBackScene(MenuItem*) {
    SceneKit::playSubButton();
    SceneKit::slideInFromLeft(exit_.build(Chains::kStartScene), 0.3f);
}
