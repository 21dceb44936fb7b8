#include "making/icepop/IM_IceMakerScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

namespace {
const char* const kStreamFrames[] = {"ice_maker_zbj_ylj_ylt_2.png", "ice_maker_zbj_ylj_ylt_3.png"};
const float kStreamFrameSeconds = 0.15f;
const unsigned kStreamRuns = 10;
// The row of a stream picture, in points from its top, that the column
// repeats: under the top edge's outline.
const float kColumnRow = 6;
} // namespace

REGISTER_SCENE(IM_IceMakerScene, [](const HandOver& h) { return IM_IceMakerScene::scene(h.mould); });

Scene* IM_IceMakerScene::scene(Node* mouldSprite) {
    return assemble(create(), "ice_maker_ui_bgt_1.png", mouldSprite, Vec2(0.5f, 0.28f));
}

IM_IceMakerScene* IM_IceMakerScene::create() {
    return createWithInit(new IM_IceMakerScene(), [](IM_IceMakerScene* s) { return s->init(); });
}

bool IM_IceMakerScene::init() {
    if (!IcePopMachineScene::init()) return false;
    if (Sprite* counter = Sprite::create("ice_maker_ui_zzt.png")) {
        counter->setAnchorPoint(Vec2(0, 0));
        counter->setPosition(0, 0);
        getBottomLayer()->addChild(counter, 1);
    }
    Layer* top = getTopLayer();
    if ((machine_ = Sprite::create("ice_maker_zbj_ylj_ylj.png"))) {
        machine_->setPosition(at(0.5f, 0.78f));
        top->addChild(machine_, 2);
    }
    if ((gear_ = Sprite::create("ice_maker_zbj_ylj_clt.png"))) {
        gear_->setPosition(at(0.5f, 0.817f)); // in the machine picture's window
        top->addChild(gear_, 3);
    }
    // Pressed once it stays down: its disabled look is the pressed picture.
    startItem_ = MenuItemImage::create("ice_maker_zbj_ylj_start.png", "ice_maker_zbj_ylj_start1.png",
                                       "ice_maker_zbj_ylj_start1.png", [this](MenuItem* s) { startMenuCallback(s); });
    if (startItem_) {
        startItem_->setPosition(at(0.5f, 0.69f)); // on its ring
        if (Menu* menu = Menu::createWithItem(startItem_)) {
            menu->setPosition(0, 0);
            top->addChild(menu, 3);
        }
    }
    return true;
}

void IM_IceMakerScene::startMenuCallback(MenuItem*) {
    if (started_) return;
    started_ = true;
    AudioEngine& audio = AudioEngine::instance();
    SceneKit::playSubButton();
    pourSoundId = audio.playEffect("pouring.mp3");
    if (startItem_) startItem_->setEnabled(false);

    if (gear_) gear_->runAction(RotateBy::create(3.2f, 3000));

    // Ten runs of the two stream frames; next shows when they end.
    Animation* flow = Animation::create();
    for (const char* frame : kStreamFrames) flow->addSpriteFrameWithFileName(frame);
    flow->setDelayPerUnit(kStreamFrameSeconds);
    // Without the stream's pictures the machine still finishes on time.
    FiniteTimeAction* pour = flow->getFrames().empty() ? static_cast<FiniteTimeAction*>(DelayTime::create(kPourSeconds))
                                                       : Repeat::create(Animate::create(flow), kStreamRuns);
    FiniteTimeAction* run = Sequence::create({
        pour,
        CallFunc::create([this] { showNextButton(); }),
        DelayTime::create(kSoundAfterNext),
        CallFunc::create([this] { stopPouringSound(); }),
    });
    if ((stream_ = Sprite::create("ice_maker_zbj_ylj_ylt_1.png"))) {
        stream_->setPosition(at(0.5f, 0.42f));
        reachIntoMould(stream_);
        stream_->setOpacity(0);
        getTopLayer()->addChild(stream_, 1, kStreamTag);
        stream_->runAction(Spawn::create({FadeIn::create(0.3f), run}));
    } else {
        runAction(run);
    }

    const int mould = GameSharedService::getGameInstance()->iceMouldIndex;
    if ((mouldLiquid_ = Sprite::create("ice_maker_mxt_mjyl_mjyl_" + std::to_string(mould) + ".png"))) {
        mouldLiquid_->setPosition(at(0.5f, 0.27f));
        mouldLiquid_->setOpacity(0);
        getBottomLayer()->addChild(mouldLiquid_, 3);
        mouldLiquid_->runAction(FadeIn::create(3.0f));
    }
}

void IM_IceMakerScene::reachIntoMould(Sprite* stream) const {
    // On a window taller than the box the top layer sits higher than the
    // bottom one. The stream then lands where it would in the box, in the
    // mould, and a column joins it to the nozzle: one row of the stream
    // picture just under its top edge, stretched, following the stream's
    // frames so that the two meet without a seam, and fading with it.
    const float gap = (getTopLayer()->getPosition().y - getBottomLayer()->getPosition().y) / getTopLayer()->getScaleY();
    const Size size = stream->getContentSize();
    if (gap < 0.5f || size.height <= kColumnRow + 1) return;
    stream->setPosition(stream->getPosition() - Vec2(0, gap));
    auto rowOf = [&](Texture2D* texture) { return SpriteFrame::create(texture, Rect(0, kColumnRow, size.width, 1)); };
    SpriteFrame* first = rowOf(stream->getTexture());
    Sprite* column = first ? Sprite::createWithSpriteFrame(first) : nullptr;
    if (!column) return;
    column->setAnchorPoint(Vec2(0.5f, 0));
    column->setPosition(size.width / 2, size.height - kColumnRow); // over the stream's top edge
    column->setScaleY(gap + kColumnRow);
    stream->addChild(column);
    stream->setCascadeOpacityEnabled(true);
    Animation* rows = Animation::create();
    for (const char* frame : kStreamFrames)
        if (Texture2D* texture = TextureCache::instance().addImage(frame))
            if (SpriteFrame* row = rowOf(texture)) rows->addSpriteFrame(row);
    rows->setDelayPerUnit(kStreamFrameSeconds);
    if (!rows->getFrames().empty()) column->runAction(Repeat::create(Animate::create(rows), kStreamRuns));
}

void IM_IceMakerScene::showNextButton() {
    if (stream_) stream_->runAction(FadeOut::create(0.2f));
    addNextButton([this] { nextMenu(nullptr); });
}

void IM_IceMakerScene::nextMenu(MenuItem*) { goOn("IM_IceMakerScene"); }

void IM_IceMakerScene::stopPouringSound() {
    if (!pourSoundId) return;
    AudioEngine::instance().stopEffect(pourSoundId);
    pourSoundId = 0;
}
