/*
 * Shows eight fruits as buttons and passes the picked one on to the next scene. Each press moves
 * the check mark, records the fruit's number and reveals the next button, which puts that number
 * in the hand-over. Because the button is hidden until the first pick, the number handed over is
 * between 1 and 8. The fruits, the next button and the advert sit on separate layers, each scaled
 * to its own edge of the screen and given to the scene after the main layer.
 */
#include "choice/fruit/FT_FruitSelectScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

namespace {

const Size kBox(320, 480);

// Two columns, four rows from the top.
const Vec2 kFruitAt[FT_FruitSelectScene::kFruitCount] = {
    {0.25f, 0.9f}, {0.75f, 0.9f}, {0.25f, 0.65f}, {0.75f, 0.65f},
    {0.25f, 0.4f}, {0.75f, 0.4f}, {0.25f, 0.15f}, {0.75f, 0.15f},
};

constexpr float kMenuScale = 0.8f;

} // namespace

REGISTER_SCENE(FT_FruitSelectScene, [](const HandOver&) { return FT_FruitSelectScene::scene(); });

Scene* FT_FruitSelectScene::scene() {
    Scene* scene = Scene::create();
    FT_FruitSelectScene* layer = create();
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ui_bg_bg.png")) scene->addChild(bg, 0);
    scene->addChild(layer, 0);
    layer->topLayer_.handTo(scene, 0);
    // The higher order keeps the next button above the fruits, whose layer is at 0.
    layer->nextLayer_.handTo(scene, 2);
    layer->fruitLayer_.handTo(scene, 0);
    return scene;
}

FT_FruitSelectScene* FT_FruitSelectScene::create() {
    return createWithInit(new FT_FruitSelectScene(), [](FT_FruitSelectScene* s) { return s->init(); });
}

bool FT_FruitSelectScene::init() {
    if (!RVKeyPadScence::init()) return false;
    // The banner stays as the glass choice left it.
    if (!topLayer_.make() || !nextLayer_.make() || !fruitLayer_.make()) return false;
    RVUtilities::scaleLayerToLeftbottom(this, kBox);
    RVUtilities::scaleLayerToMiddleTop(topLayer_.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(nextLayer_.get(), kBox);
    RVUtilities::scaleLayerToMiddleBottom(fruitLayer_.get(), kBox);

    std::vector<MenuItem*> items;
    for (unsigned i = 0; i < kFruitCount; ++i) {
        const std::string picture = ChoiceKit::numbered("sg_sg_%d.png", static_cast<int>(i + 1));
        // The same picture serves both states, so the check mark is what shows that a fruit was
        // pressed.
        auto* item = MenuItemImage::create(picture, picture, [this](MenuItem* s) { menuCallback(s); });
        // One missing fruit picture fails the layer, and scene() then returns a scene with nothing
        // on it.
        if (!item) return false;
        item->setTag(kFruitTagBase + static_cast<int>(i + 1));
        item->setPosition(at(kFruitAt[i].x, kFruitAt[i].y));
        fruits_[i] = item;
        items.push_back(item);
    }
    if (Menu* menu = Menu::createWithItems(items)) {
        // Shrunk about the box's centre, so the two columns stay centred.
        menu->setContentSize(kBox);
        // The anchor is a fraction of the content size, here the point (160, 240), so the size has
        // to be set as well. Scaling by 0.8 about it brings each column from 80 to 64 units off
        // the centre.
        menu->setAnchorPoint(Vec2(0.5f, 0.5f));
        menu->setPosition(0, 0);
        menu->setScale(kMenuScale);
        fruitLayer_.get()->addChild(menu);
    }

    if (Menu* next = SceneKit::nextButton(
            at(1.0f, 0.06f), [this](MenuItem* s) { nextScene(s); }, &nextItem_)) {
        // Anchored by its right edge, the button ends at x = 1.0 of the box; a centred anchor
        // would push half of it past that edge.
        nextItem_->setAnchorPoint(Vec2(1, 0.5f));
        nextItem_->setVisible(false);
        nextLayer_.get()->addChild(next);
    }
    RVUtilities::addAdvert(topLayer_.get());
    return true;
}

MenuItem* FT_FruitSelectScene::getFruitItem(unsigned fruit) const {
    // Fruit numbers start at 1, so 0 (nothing picked) and 9 both give null.
    return fruit >= 1 && fruit <= kFruitCount ? fruits_[fruit - 1] : nullptr;
}

void FT_FruitSelectScene::menuCallback(MenuItem* sender) {
    SceneKit::playSubButton();
    // The old mark is removed even when the same fruit is pressed again, so the fade replays and
    // no fruit keeps a second mark. The pointer is replaced at once and never refers to the
    // removed sprite.
    if (checkMark_) checkMark_->removeFromParentAndCleanup(true);
    checkMark_ = Sprite::create("ui_dgt.png");
    if (checkMark_) {
        const Size s = sender->getContentSize();
        checkMark_->setPosition(s.width / 2, s.height / 2);
        checkMark_->setOpacity(0);
        checkMark_->runAction(FadeIn::create(0.3f));
        sender->addChild(checkMark_, 1);
    }
    if (nextItem_) nextItem_->setVisible(true);
    // Tag 10003 gives fruit 3, the number in its picture's name too.
    fruit_ = static_cast<unsigned>(sender->getTag() - kFruitTagBase);
}

void FT_FruitSelectScene::nextScene(MenuItem*) {
    SceneKit::playSubButton();
    HandOver handOver;
    handOver.juiceIndex = fruit_;
    // Until the squeezing scene exists the player stays here.
    SceneKit::slideInFromRight(exit_.build(Chains::next("FT_FruitSelectScene"), handOver), 0.3f);
}
