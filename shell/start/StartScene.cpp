#include "shell/start/StartScene.h"

#include "choice/widgets/popup/RVPopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/ContentScale.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/ResourcePackages.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/languages/RVLanguages.h"
#include "shell/layout/RVUtilities.h"
#include "shell/scene/ComingDots.h"
#include "shell/scene/SceneKit.h"
#include "shell/state/PictureCounter.h"

#include <algorithm>

using namespace eng;
using SceneKit::at;

namespace {

struct DrinkButton {
    // Ties a pressed item to its row: buildDrinkMenus sets it and selectKindGame searches for it.
    int tag;
    const char* normal;
    const char* selected;
    const char* chain; // its name in the chain table
    int drinkKind;     // 0: the chain does not end in the shared display scene
};

// The order matters: the first three rows form the upper menu and the last three the lower one,
// and selectKindGame falls back on the last row.
const DrinkButton kDrinks[6] = {
    {20000, "sy_ic6.png", "sy_ic6_1.png", "cola", GameSharedService::kDrinkCola},
    {20001, "sy_ic5.png", "sy_ic5_1.png", "coffee", GameSharedService::kDrinkCoffee},
    {20002, "sy_ic4.png", "sy_ic4_1.png", "ice pop", 0},
    {20003, "sy_ic3.png", "sy_ic3_1.png", "smoothie", GameSharedService::kDrinkSmoothie},
    {20004, "sy_ic2.png", "sy_ic2_1.png", "fruit juice", GameSharedService::kDrinkJuice},
    {20005, "sy_ic1.png", "sy_ic1_1.png", "ice cream", 0},
};

} // namespace

// The start scene needs nothing from the scene before it, so the hand-over is ignored.
REGISTER_SCENE(StartScene, [](const HandOver&) { return StartScene::scene(); });

// When the layer cannot be created the result is a scene without content, not null; null comes
// back only when the scene itself is missing. The hand-over of the two extra layers relies on
// create() having run init(), which makes them.
Scene* StartScene::scene() {
    Scene* scene = Scene::create();
    StartScene* layer = StartScene::create();
    if (!scene || !layer) return scene;
    if (RVBgLayer* background = RVBgLayer::layerWithFile("sy_kjbg.png")) scene->addChild(background);
    scene->addChild(layer, 0);
    layer->bottomLayer_.handTo(scene, 0);
    layer->pictureLayer_.handTo(scene, 0);
    return scene;
}

StartScene* StartScene::create() {
    return createWithInit(new StartScene(), [](StartScene* s) { return s->init(); });
}

// No separator is added between folder and number, so the writable path has to end with one.
// Number 4 gives "4.png" in that folder.
std::string StartScene::setPictureName(int n) {
    return FileUtils::instance().getWritablePath() + std::to_string(n) + ".png";
}

bool StartScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    PXAD::setADPostionDown();
    GameSharedService* shared = GameSharedService::getGameInstance();

    // Both layers must exist before the steps below, which add the backdrop and the gallery to the
    // bottom layer without a check.
    if (!bottomLayer_.make() || !pictureLayer_.make()) return false;
    RVUtilities::scaleLayerToMiddleBottom(bottomLayer_.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftTop(this, kDesignSize);

    galleryBackdrop_ = Sprite::create("sd_blbg.png");
    if (galleryBackdrop_) {
        galleryBackdrop_->setPosition(at(0.5f, 0.23f));
        galleryBackdrop_->setVisible(false);
        bottomLayer_.get()->addChild(galleryBackdrop_, 2);
    }

    logo_ = Sprite::create("sy_logo.png");
    if (logo_) addChild(logo_, 2);

    if (shared->isFirstShow) {
        if (logo_) logo_->setPosition(at(0.5f, 0.4f));
        splash_ = Sprite::create("sy_kjic.png");
        if (splash_) {
            splash_->setPosition(at(0.5f, 0.6f));
            addChild(splash_, 3);
            // The splash takes 1 s to appear and disappearWindowItem then fades it for 2 s, so it
            // is gone at 3 s, 0.7 s after the buttons start to show.
            splash_->runAction(
                Sequence::create({FadeIn::create(1.0f), CallFunc::create([this] { disappearWindowItem(); })}));
        }
        // The opening lasts 2.3 s; the buttons appear only at its end.
        auto* settle = Sequence::create({
            DelayTime::create(1.3f),
            Spawn::create({ScaleTo::create(0.5f, 1.3f), MoveTo::create(0.5f, at(0.5f, 0.92f))}),
            ScaleTo::create(0.5f, 1.0f),
            CallFunc::create([this] { showItem(); }),
        });
        // showItem has to run even when the logo picture is missing, or the menus would stay
        // transparent and the gallery disabled. The layer itself then waits as long as the logo's
        // steps take: 1.3 + 0.5 + 0.5 = 2.3 s.
        if (logo_) logo_->runAction(settle);
        else runAction(Sequence::create({DelayTime::create(2.3f), CallFunc::create([this] { showItem(); })}));
    }

    buildDrinkMenus();

    musicItem_ = MenuItemImage::create("sd_sy1.png", "sd_sy2.png", [this](MenuItem* s) { musicItemClick(s); });
    if (musicItem_) {
        musicItem_->setPosition(at(0.1f, 0.93f));
        Menu* musicMenu = Menu::createWithItem(musicItem_);
        musicMenu->setPosition(0, 0);
        addChild(musicMenu, 5);
    }

    buildGallery();

    // Both build methods have to come before this point, because the three menus are used here
    // without a null check.
    if (shared->isFirstShow) {
        upperMenu_->setOpacity(0);
        lowerMenu_->setOpacity(0);
        galleryMenu_->setOpacity(0);
        // Invisible thumbnails must not open pictures during the opening.
        galleryMenu_->setEnabled(false);
        // A slot is null when that button's picture could not be loaded.
        for (MenuItem* item : drinkItems_)
            if (item) item->setVisible(false);
    } else {
        // The same place the opening moves the logo to, so the first and later visits end up
        // looking alike.
        if (logo_) logo_->setPosition(at(0.5f, 0.92f));
        if (galleryBackdrop_) galleryBackdrop_->setVisible(true);
        galleryMenu_->runAction(FadeIn::create(0.2f));
    }

    // The music item is created with its "on" picture, so a scene built while music is off has to
    // swap it here.
    if (!shared->isMusicOn) {
        AudioEngine::instance().stopBackgroundMusic();
        if (musicItem_) musicItem_->setNormalImageFile("sd_sy2.png");
    }
    return true;
}

void StartScene::buildDrinkMenus() {
    std::vector<MenuItem*> upper, lower;
    // A button that cannot be created leaves its slot in drinkItems_ null and its row one item
    // shorter. Later buttons keep their index, so the split between the rows does not shift.
    for (int i = 0; i < 6; ++i) {
        const DrinkButton& d = kDrinks[i];
        auto* item = MenuItemImage::create(d.normal, d.selected, [this](MenuItem* s) { selectKindGame(s); });
        if (!item) continue;
        item->setTag(d.tag);
        drinkItems_[i] = item;
        (i < 3 ? upper : lower).push_back(item);
    }
    upperMenu_ = Menu::createWithItems(upper);
    upperMenu_->setPosition(at(0.5f, 0.7f));
    upperMenu_->alignItemsHorizontallyWithPadding(-30);
    addChild(upperMenu_, 4);
    lowerMenu_ = Menu::createWithItems(lower);
    lowerMenu_->setPosition(at(0.5f, 0.46f));
    lowerMenu_->alignItemsHorizontallyWithPadding(-30);
    addChild(lowerMenu_, 5);
}

namespace {
// A saved picture is the screen pixel for pixel, while a texture counts
// kContentScale pixels a point: the scale that shows it at the window's
// size, on a screen of any pixels per point.
float screenPictureScale() {
    // With a content scale of 2, a window 480 points wide and a frame 1920 pixels wide, the
    // picture counts 1920 / 2 = 960 points. The scale is 2 * 480 / 1920 = 0.5, which brings it
    // back to 480. A frame width of zero would divide by zero, so it gives 1.
    const Director& d = Director::instance();
    const float frameWidth = d.getFrameSize().width;
    return frameWidth > 0 ? kContentScale * d.getWinSize().width / frameWidth : 1.0f;
}
} // namespace

void StartScene::buildGallery() {
    galleryMenu_ = Menu::create();
    // Thumbnails are 0.22 of the picture's own size (the screen's) on
    // screen, whatever the bottom layer's scale: drawn from the picture at a
    // quarter of its size (a sixteenth of the memory of three whole
    // screenshots, still a little more than the screen shows), scaled four
    // times as much.
    const float scale = 4 * 0.22f * screenPictureScale() / RVUtilities::calculateFitScaleTimes(kDesignSize);
    // The newest three pictures there are, newest first, on the left: the
    // folder's, not the counter's, which a lost or damaged settings file
    // can put behind them.
    int shown = 0;
    for (const int m : PictureCounter::onDisk()) {
        if (shown == 3) break;
        std::string file = setPictureName(m);
        Texture2D* small = TextureCache::instance().addImageReduced(file, 2);
        if (!small) continue;
        auto* item = MenuItemSprite::create(Sprite::createWithTexture(small), Sprite::createWithTexture(small),
                                            [this](MenuItem* s) { touchPicture(s); });
        if (!item) continue;
        item->setTag(kPictureTagBase + m);
        item->setScale(scale);
        galleryMenu_->addChild(item, 3);
        galleryMenu_->alignItemsHorizontallyWithPadding(0.25f * kDesignSize.width / 3);
        ++shown;
    }
    galleryMenu_->setPosition(at(0.5f, 0.215f));
    bottomLayer_.get()->addChild(galleryMenu_, 6);
}

void StartScene::showItem() {
    PXAD::showAD(true);
    PXAD::setADPostionDown();
    // Cleared at the end of the opening rather than in init(), so a start scene built before that
    // point still plays it.
    GameSharedService::getGameInstance()->isFirstShow = false;
    if (galleryBackdrop_) galleryBackdrop_->setVisible(true);
    for (Menu* menu : {upperMenu_, lowerMenu_}) {
        menu->setVisible(true);
        menu->runAction(FadeIn::create(1.0f));
    }
    for (MenuItem* item : drinkItems_)
        if (item) item->setVisible(true);
    // Undoes the block that init() put on the thumbnails for the time of the opening.
    galleryMenu_->setEnabled(true);
    galleryMenu_->runAction(FadeIn::create(0.2f));
}

void StartScene::disappearWindowItem() {
    if (splash_) splash_->runAction(FadeOut::create(2.0f));
}

void StartScene::selectKindGame(MenuItem* sender) {
    if (exit_.hasLeft()) return;
    int chosen = 5; // any other tag is the ice cream
    for (int i = 0; i < 6; ++i)
        if (kDrinks[i].tag == sender->getTag()) chosen = i;
    hideFailure();
    auto& packages = ResourcePackages::instance();
    const std::string first = Chains::first(kDrinks[chosen].chain);
    if (packages.state(first) != PackageState::Ready) {
        // Its scenes are still on their way: this button shows it, the
        // menu stays as it is, and the drink starts once they are here.
        SceneKit::playSubButton();
        packages.request(first);
        showComing(chosen);
        return;
    }
    showComing(-1);
    SceneKit::playSubButton();
    startDrink(chosen);
}

void StartScene::startDrink(int index) {
    const DrinkButton& chosen = kDrinks[index];
    PXAD::showAD(true);
    PXAD::setADPostionUp();
    // Chains whose first scene is not there yet keep the player here.
    if (Scene* next = exit_.build(Chains::first(chosen.chain))) SceneKit::slideInFromRight(next, 0.5f);
    if (chosen.drinkKind) GameSharedService::getGameInstance()->drinkKind = chosen.drinkKind;
}

void StartScene::showComing(int index) {
    if (index == coming_) return;
    if (coming_ >= 0) {
        if (MenuItemImage* item = drinkItems_[coming_]) {
            item->stopActionByTag(kComingTag);
            item->setScale(1);
            item->setRotation(0);
            item->setNormalImageFile(kDrinks[coming_].normal);
            item->removeChildByTag(kComingTag);
        }
        unschedule(kComingKey);
    }
    coming_ = index;
    MenuItemImage* item = index >= 0 ? drinkItems_[index] : nullptr;
    if (!item) return;
    const DrinkButton& d = kDrinks[index];
    // Pressed in and breathing gently, three little copies of the badge
    // hopping along its lower edge.
    item->setNormalImageFile(d.selected);
    auto* breathe = RepeatForever::create(Sequence::create({
        EaseInOut::create(Spawn::create({ScaleTo::create(0.55f, kComingScale), RotateTo::create(0.55f, kComingSway)}),
                          2),
        EaseInOut::create(Spawn::create({ScaleTo::create(0.55f, 1.0f), RotateTo::create(0.55f, -kComingSway)}), 2),
    }));
    breathe->setTag(kComingTag);
    item->runAction(breathe);
    const Size size = item->getContentSize();
    if (Node* dots = makeComingDots({d.normal, d.normal, d.normal}, 0.18f * size.width, 0.24f * size.width)) {
        dots->setPosition(size.width / 2, 0.1f * size.height);
        item->addChild(dots, 5, kComingTag);
    }
    schedule([this](float) { pollComing(); }, kComingKey);
}

void StartScene::pollComing() {
    if (coming_ < 0) return;
    const int index = coming_;
    switch (ResourcePackages::instance().state(Chains::first(kDrinks[index].chain))) {
    case PackageState::Coming: return;
    case PackageState::Failed:
        showComing(-1);
        showFailure();
        return;
    case PackageState::Ready:
        showComing(-1);
        // As a tap on a drink that was here all along.
        startDrink(index);
        return;
    }
}

namespace {
// The hint bubble; its plain line where the bubble's picture is not here.
Node* makeFailureNote() {
    if (KWMessageSprite* bubble = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "package_failed"))
        return bubble;
    const std::string text = RVSupports::RVLanguages::curLanguages()->valueForString("package_failed");
    Label* line = Label::create(text, "Aria", 20);
    if (line) line->setColor(Color3B{104, 81, 51});
    return line;
}

void fadeNote(Node* note, bool in) {
    if (auto* bubble = dynamic_cast<KWMessageSprite*>(note)) {
        if (in) bubble->fadeIn();
        else bubble->fadeOut();
    } else if (note) {
        note->runAction(in ? static_cast<Action*>(FadeIn::create(0.3f)) : FadeOut::create(0.3f));
    }
}
} // namespace

void StartScene::showFailure() {
    if (!failure_) {
        failure_ = makeFailureNote();
        if (!failure_) return;
        // Over the gallery's line, clear of the buttons.
        failure_->setPosition(at(0.5f, 0.29f));
        bottomLayer_.get()->addChild(failure_, 10);
    }
    failure_->stopAllActions();
    failure_->setVisible(true);
    fadeNote(failure_, true);
    // It stays long enough to be read out, then goes.
    failure_->runAction(Sequence::create(
        {DelayTime::create(kFailureSeconds), CallFunc::create([this] { fadeNote(failure_, false); })}));
}

void StartScene::hideFailure() {
    if (!failure_) return;
    failure_->stopAllActions();
    failure_->setVisible(false);
}

void StartScene::musicItemClick(MenuItem*) {
    SceneKit::playSubButton();
    GameSharedService* shared = GameSharedService::getGameInstance();
    auto& audio = AudioEngine::instance();
    // The flag, the sound and the button picture change together; init() later rebuilds the
    // picture from the flag alone.
    if (shared->isMusicOn) {
        audio.stopBackgroundMusic();
        if (musicItem_) musicItem_->setNormalImageFile("sd_sy2.png");
        shared->isMusicOn = false;
    } else {
        audio.playBackgroundMusic("game.mp3", true);
        if (musicItem_) musicItem_->setNormalImageFile("sd_sy1.png");
        shared->isMusicOn = true;
    }
}

void StartScene::touchPicture(MenuItem* sender) {
    SceneKit::playSubButton();
    const int m = sender->getTag() - kPictureTagBase;
    const std::string file = setPictureName(m);
    RVUI::RVPopLayer* pop = RVUI::RVPopLayer::create();
    if (!pop) return;
    pop->setIsSelfDismiss(false);
    // The menu dimmed under it, a photo rather than the scene itself.
    pop->setOpacity(kEnlargedDim);
    auto* item = MenuItemImage::create(file, file, [this](MenuItem* s) { closeImagePicture(s); });
    if (!item) return;
    Size win = Director::instance().getWinSize();
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(win.width * 0.5f, win.height * 0.5f);
    menu->setRotation(kEnlargedTilt);
    item->setPosition(0, 0);
    // Whole on any screen, whatever shape it was saved on.
    const Size own = item->getContentSize();
    if (own.width > 0 && own.height > 0)
        item->setScale(kEnlargedShare * std::min(win.width / own.width, win.height / own.height));
    item->runAction(FadeIn::create(0.3f));
    pictureLayer_.get()->addChild(pop, 300, kEnlargedPictureTag);
    pop->addChild(menu);
    // The frame's picture: a white border of 7 points and a shadow of 3 below right.
    if (Scale9Sprite* frame = Scale9Sprite::create("sy_photo.png", Rect(16, 16, 16, 16))) {
        const float s = item->getScale();
        frame->setPreferredSize(Size(own.width * s + 19, own.height * s + 19));
        frame->setPosition(1.5f, -1.5f);
        menu->addChild(frame, -1);
        frame->runAction(FadeIn::create(0.3f));
    }
    if (Sprite* logo = Sprite::create("sy_logo.png")) {
        Size s = item->getContentSize();
        logo->setPosition(0.5f * s.width, 0.92f * s.height);
        logo->setScale(1 / item->getScale()); // the logo's own size, not the picture's scale
        item->addChild(logo);
        logo->runAction(FadeIn::create(0.4f));
    }
}

void StartScene::closeImagePicture(MenuItem*) {
    SceneKit::playSubButton();
    // With no popup open, only the click is heard.
    if (Node* pop = pictureLayer_.get()->getChildByTag(kEnlargedPictureTag)) pop->removeFromParentAndCleanup(true);
}
