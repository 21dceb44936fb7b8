/*
 * Pours one addition into the coffee and then offers the way on. init() reads the shared game
 * state through milk() and hot(), lays all four buttons on one spot and shows the one that fits
 * the order. The four add methods differ only in the row of values they hand to pour(), which
 * starts the stream, the sound and the cross-fade. When the fade ends, showNextButton() stops the
 * stream and the sound and reveals the next button. The stream is found again through
 * activeStream(), so the button pressed has to match what milk() and hot() say.
 */
#include "making/coffee/CF_AddMaterial.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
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

#include <cstdio>

using namespace eng;
using SceneKit::at;

namespace {
const Size kBox(320, 480);
const Vec2 kButtonAt(0.5f, 0.62f);
const Vec2 kStreamAt(0.5f, 0.335f);
constexpr int kMilkKind = 10003;
constexpr int kHotTemperature = 10005;

// Every button starts hidden at the same place, so init() must reveal exactly one of them. The
// result is null if the item can't be created.
MenuItem* additionButton(const char* normal, const char* selected, MenuItem::Callback onPress) {
    MenuItem* item = MenuItemImage::create(normal, selected, std::move(onPress));
    if (!item) return nullptr;
    item->setPosition(at(kButtonAt.x, kButtonAt.y));
    item->setVisible(false);
    return item;
}

// Fills the frame number into a picture pattern: "kfmk_milk_%d.png" with 3 gives
// "kfmk_milk_3.png". A result of 64 characters or more would be cut short by snprintf.
std::string frame(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Returns null, with nothing added to the parent, when the sprite can't be created; callers that
// keep the result have to test it.
Sprite* place(Node* parent, const char* picture, float fx, float fy, int z) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(at(fx, fy));
    parent->addChild(sprite, z);
    return sprite;
}
} // namespace

REGISTER_SCENE(CF_AddMaterial, [](const HandOver&) { return CF_AddMaterial::scene(); });

Scene* CF_AddMaterial::scene() {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    CF_AddMaterial* layer = create();
    // If only the layer fails, the caller still gets a scene, but an empty one.
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ui_makebg.jpg")) scene->addChild(bg, 0);
    scene->addChild(layer, 0);
    // The button layer is scaled towards another corner than this layer, so it becomes a child of
    // the scene itself. It exists only after init() has made it, hence the hand-over here.
    layer->buttonLayer_.handTo(scene, 0);
    return scene;
}

CF_AddMaterial* CF_AddMaterial::create() {
    return createWithInit(new CF_AddMaterial(), [](CF_AddMaterial* s) { return s->init(); });
}

// Any kind other than kMilkKind counts as water, and in hot() any temperature other than
// kHotTemperature counts as cold, so each order leads to one of the four additions.
bool CF_AddMaterial::milk() const { return GameSharedService::getGameInstance()->coffeeKind == kMilkKind; }
bool CF_AddMaterial::hot() const { return GameSharedService::getGameInstance()->coffeeTemperature == kHotTemperature; }

bool CF_AddMaterial::init() {
    if (!RVKeyPadScence::init()) return false;
    RVUtilities::scaleLayerToLeftTop(this, kBox);
    if (!buttonLayer_.make()) return false;
    RVUtilities::scaleLayerToRightbottom(buttonLayer_.get(), kBox);
    PXAD::showAD(true);
    RVUtilities::addAdvert(this);

    hotWaterItem = additionButton("kfmk_an1.png", "kfmk_an2.png", [this](MenuItem* s) { addHotWater(s); });
    hotMilkItem = additionButton("kfmk_an3.png", "kfmk_an4.png", [this](MenuItem* s) { addHotMilk(s); });
    coldWaterItem = additionButton("kfmk_an5.png", "kfmk_an6.png", [this](MenuItem* s) { addColdWater(s); });
    coldMilkItem = additionButton("kfmk_an7.png", "kfmk_an8.png", [this](MenuItem* s) { addColdMilk(s); });
    // Leaves out items that are null, so one missing button doesn't keep its partner from the
    // menu.
    auto menuOf = [this](MenuItem* a, MenuItem* b) {
        std::vector<MenuItem*> items;
        for (MenuItem* item : {a, b})
            if (item) items.push_back(item);
        if (Menu* menu = Menu::createWithItems(items)) {
            menu->setPosition(0, 0);
            addChild(menu, 3);
        }
    };
    menuOf(hotWaterItem, hotMilkItem);
    menuOf(coldWaterItem, coldMilkItem);
    // Must choose by the same two tests as activeStream(). With kind 10003 and temperature 10005,
    // both hot() and milk() hold and hotMilkItem is offered.
    MenuItem* offered = hot() ? (milk() ? hotMilkItem : hotWaterItem) : (milk() ? coldMilkItem : coldWaterItem);
    if (offered) offered->setVisible(true);

    place(this, "ui_makeslb.png", 0.5f, 0.1f, 1);
    place(this, "kfmk_sjtbg.png", 0.5f, 0.43f, 2);
    // The coffee lies at z 3 in both branches, and pour() puts the finished drink at z 3 too. The
    // hot pictures enclose it at z 2 and 4; the cold one at z 4 covers it from the front.
    if (hot()) {
        place(this, "bz_xbz_xbz_2.png", 0.5f, 0.25f, 2);
        place(this, "bz_xbz_xbzq_2.png", 0.5f, 0.25f, 4);
        coffeeSprite = place(this, "bz_xbz_water_2.png", 0.5f, 0.25f, 3);
    } else {
        place(this, "bz_xbz_xbz_1.png", 0.5f, 0.28f, 4);
        coffeeSprite = place(this, "bz_xbz_water_1.png", 0.5f, 0.3f, 3);
        place(this, "too_bkt_1.png", 0.5f, 0.34f, 3);
    }

    if (Menu* next = SceneKit::nextButton(
            at(0.84f, 0.06f), [this](MenuItem* s) { onNextMenuClick(s); }, &nextItem)) {
        nextItem->setVisible(false);
        buttonLayer_.get()->addChild(next, 1);
    }
    return true;
}

void CF_AddMaterial::addHotWater(MenuItem* sender) {
    pour(sender, {"kfmk_water_%d.png", "bz_xbz_water_2.png", 0.253f, 2.0f}, hotWaterStream);
}
void CF_AddMaterial::addHotMilk(MenuItem* sender) {
    pour(sender, {"kfmk_milk_%d.png", "bz_xbz_milk_3.png", 0.242f, 2.0f}, hotMilkStream);
}
void CF_AddMaterial::addColdWater(MenuItem* sender) {
    pour(sender, {"kfmk_water_%d.png", "bz_xbz_water_1.png", 0.28f, 3.0f}, coldWaterStream);
}
void CF_AddMaterial::addColdMilk(MenuItem* sender) {
    pour(sender, {"kfmk_milk_%d.png", "bz_xbz_milk_2.png", 0.286f, 3.0f}, coldMilkStream);
}

// The stream is passed by reference so that the new sprite lands in the caller's field, where
// activeStream() looks for it. The addition is a temporary that dies with the call, so the
// actions' call-backs must not capture it.
void CF_AddMaterial::pour(MenuItem* pressed, const Addition& addition, Sprite*& stream) {
    if (poured_) return;
    poured_ = true;
    if (pressed) pressed->setEnabled(false);
    // The id is kept because showNextButton() needs it to end the sound.
    pourSoundId = AudioEngine::instance().playEffect("pouring.mp3", true);

    if ((stream = Sprite::create(frame(addition.streamFormat, 1)))) {
        stream->setPosition(at(kStreamAt.x, kStreamAt.y));
        addChild(stream, 2);
        Animation* flow = Animation::create();
        // Frame 1 is the sprite's own picture; the loop runs over frames 2 to 4, at 0.5 s each, so
        // one round takes 1.5 s.
        for (int n = 2; n <= 4; ++n) flow->addSpriteFrameWithFileName(frame(addition.streamFormat, n));
        flow->setDelayPerUnit(0.5f);
        flow->setRestoreOriginalFrame(false);
        stream->runAction(RepeatForever::create(Animate::create(flow)));
    }

    Sprite* finished = place(this, addition.drink, 0.5f, addition.drinkY, 3);
    if (finished) {
        // Starts fully transparent and fades in for as long as the old picture fades out, 2 s hot
        // or 3 s cold. The end of this fade drives the rest of the step.
        finished->setOpacity(0);
        finished->runAction(
            Sequence::create({FadeIn::create(addition.fadeSeconds), CallFunc::create([this] { showNextButton(); })}));
    }
    // The old picture has to get its fade-out before the field is pointed at the finished drink,
    // or the new sprite would be faded instead.
    if (coffeeSprite) coffeeSprite->runAction(FadeOut::create(addition.fadeSeconds));
    if (finished) coffeeSprite = finished;
    else showNextButton(); // nothing to fade to: the addition is over at once
}

// Null until pour() has created the stream for this order.
Sprite* CF_AddMaterial::activeStream() const {
    if (hot()) return milk() ? hotMilkStream : hotWaterStream;
    return milk() ? coldMilkStream : coldWaterStream;
}

void CF_AddMaterial::showNextButton() {
    if (Sprite* stream = activeStream()) {
        stream->stopAllActions();
        stream->setVisible(false);
    }
    if (nextItem) nextItem->setVisible(true);
    AudioEngine::instance().stopEffect(pourSoundId);
}

void CF_AddMaterial::onNextMenuClick(MenuItem*) {
    if (leaving_) return;
    SceneKit::playSubButton();
    // leaving_ is set only once a scene has been built, so if there is none the button can be
    // pressed again.
    if (Scene* next = SceneRegistry::build(Chains::next("CF_AddMaterial"))) {
        leaving_ = true;
        SceneKit::slideInFromRight(next, 0.5f);
    }
}
