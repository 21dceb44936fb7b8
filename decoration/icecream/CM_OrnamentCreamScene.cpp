/*
 * Shows the chosen container with the balls handed over, lets jam be rubbed over them and fruit or
 * sprinkles be laid on top, and flattens the result for the next scene. The balls are first drawn
 * into the jam's top picture; their own nodes join the container back when a jam is picked, so
 * that ball and jam lie under the picture being erased. Tags on the container back tie ball i to
 * its jam, and scoops, jamIndex and those tags must agree through picking, undo and hand-over.
 * prepareHandOver has to run before fillHandOver, which passes on its picture.
 */
#include "decoration/icecream/CM_OrnamentCreamScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/GameSharedService.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using SceneKit::at;

namespace {

const Size kBox(OrnamentSceneBase::kBoxWidth, OrnamentSceneBase::kBoxHeight);

// Fruit and sprinkles both go to slot 0, the one slot loadingUIContentController adds, so a
// category for slot 1 would need a second addOrnamentSlot call there.
OrnamentSceneMember creamMember() {
    OrnamentSceneMember m;
    m.sceneName = "CM_OrnamentCreamScene";
    m.categories = {
        {"slx_jl.png", 20, "sl_jzt_jzt_%d.png", "zl_bjl_bjl_%d.png", OrnamentTarget::member()},
        {"slx_sgt.png", 20, "sl_sgt_sgt_%d.png", "zl_sgt_sgt_%d.png", OrnamentTarget::inSlot(0, Vec2(0.42f, 0.53f))},
        {"slx_zs.png", 60, "sl_tgt_tgt_%d.png", "zl_tgt_tgt_%d.png", OrnamentTarget::inSlot(0, Vec2(0.48f, 0.52f))},
        {"slx_bg.png", 4, "sl_bgt_bgt_%d.png", "zl_bgt_bgt_%d.png", OrnamentTarget::background()},
    };
    m.toolTagBase = 8000;
    // Cell 5 of category 2 carries 2 × 6000 + 5 = 12005. The tool buttons, 8000 to 8003, fall in
    // the gap above 6020, where category 1 ends.
    m.cellTagUnit = 6000;
    m.undoShownOnToolPress = true;
    m.defaultBackground = CM_OrnamentCreamScene::kBackground;
    // Whole above the bottom edge: at 0.04 h the next button lost 9 points.
    m.nextAt = Vec2(0.82f, 0.06f);
    m.undoAt = Vec2(0.1f, 0.06f);
    m.nextSeconds = 0.5f;
    return m;
}

JamFoodMember creamFood() {
    JamFoodMember f;
    f.brush = "cream_mouth.png";
    return f;
}

// Keeps a ball's picture inside the flattened picture's area (the
// container back's 0..320 × 0..480): the scoop scene drops a ball wherever
// the scoop is let go, and a ball outside would be lost at the hand-over.
void keepInside(Node* scoop) {
    const Size s = scoop->getContentSize();
    // The size as drawn: a mirrored ball has a negative scale, hence the absolute value.
    const float w = s.width * std::abs(scoop->getScaleX()), h = s.height * std::abs(scoop->getScaleY());
    const Vec2 a = scoop->getAnchorPoint();
    auto clampAxis = [](float v, float low, float high) {
        // A ball 50 wide with its anchor in the middle may stand from x 25 to 295. One 400 wide
        // gives low 200 and high 120, a pair std::clamp must not be given, and is centred at 160
        // instead.
        return low > high ? (low + high) / 2 : std::clamp(v, low, high);
    };
    const Vec2 p = scoop->getPosition();
    scoop->setPosition(clampAxis(p.x, a.x * w, JamRubbing::kTargetWidth - (1 - a.x) * w),
                       clampAxis(p.y, a.y * h, JamRubbing::kTargetHeight - (1 - a.y) * h));
}

} // namespace

REGISTER_SCENE(CM_OrnamentCreamScene, [](const HandOver& h) { return CM_OrnamentCreamScene::scene(h.scoops); });

CM_OrnamentCreamScene::CM_OrnamentCreamScene() : JamOrnamentSceneBase(creamMember(), creamFood()) {}

// Background, this layer, main layer and advert layer are stacked at 0, 1, 2 and 4. A missing
// background picture leaves backgroundLayer unset, which the background methods check for; if the
// layer cannot be made, the scene is returned empty.
Scene* CM_OrnamentCreamScene::scene(const std::vector<Node*>& received) {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    CM_OrnamentCreamScene* layer = create();
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile(kBackground)) {
        scene->addChild(bg, 0);
        layer->backgroundLayer = bg;
    }
    scene->addChild(layer, 1);
    layer->mainLayer_.handTo(scene, 2);
    // After create, because the balls are drawn into the top picture that initRenderTextureLayer
    // prepares.
    layer->receiveScoops(received);
    layer->advertLayer_.handTo(scene, 4);
    return scene;
}

CM_OrnamentCreamScene* CM_OrnamentCreamScene::create() {
    return createWithInit(new CM_OrnamentCreamScene(), [](CM_OrnamentCreamScene* s) { return s->init(); });
}

std::string CM_OrnamentCreamScene::jamFileFor(int n) const { return ChoiceKit::numbered("zl_bjl_bjl_%d.png", n); }

void CM_OrnamentCreamScene::loadingUIContentController() {
    RVUtilities::scaleLayerToRightbottom(this, kBox);
    RVUtilities::scaleLayerToLeftTop(advertLayer_.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(mainLayer_.get(), kBox);
    RVUtilities::addAdvert(advertLayer_.get());
    Layer* main = mainLayer_.get();

    // The container index counts from 0 and the pictures from 1: index 2 shows cm_zl_rq_rqh_3.png
    // and cm_zl_rq_rqq_3.png.
    const int n = GameSharedService::getGameInstance()->creamContainerIndex + 1;
    containerBack = Sprite::create(ChoiceKit::numbered("cm_zl_rq_rqh_%d.png", n));
    if (containerBack) {
        containerBack->setPosition(at(0.5f, 0.35f));
        main->addChild(containerBack, 4);
        // The decorations' layer hangs on the back, so decorations and balls share one space.
        addOrnamentSlot(containerBack, kOrnamentZ);
    }
    containerFront = Sprite::create(ChoiceKit::numbered("cm_zl_rq_rqq_%d.png", n));
    if (containerFront) {
        containerFront->setPosition(at(0.5f, 0.35f));
        // The back stands at 4 and its children are drawn along with it, so the front covers
        // balls, jam and decorations whatever z they have inside the back.
        main->addChild(containerFront, 9);
    }

    std::vector<const char*> icons;
    for (const OrnamentCategory& c : member_.categories) icons.push_back(c.toolIcon);
    createTopToolMenuItems(icons, advertLayer_.get());
    buildButtons(main);
}

// The top picture goes onto the container back instead of a food layer, and is still empty here:
// receiveScoops fills it.
void CM_OrnamentCreamScene::initRenderTextureLayer() {
    if (!jam_.init(food_.brush, food_.brushScale) || !containerBack) return;
    containerBack->addChild(jam_.top(), kScoopTopZ, kScoopTopTag);
}

void CM_OrnamentCreamScene::placeTarget(OrnamentSlot& slot, RenderTexture* target) {
    // Beside the decorations' layer and after it: stamps lie over a pending one.
    if (!containerBack) return OrnamentSceneBase::placeTarget(slot, target);
    containerBack->addChild(target, kOrnamentZ, kRenderTextureTag);
}

void CM_OrnamentCreamScene::receiveScoops(const std::vector<Node*>& received) {
    // The balls stay where the scoop scene shows them during its fade; they
    // move here only when a jam goes under them.
    RenderTexture* top = jam_.top();
    if (top) top->begin();
    for (Node* scoop : received) {
        // Skipped entries leave no gap in scoops, so its indices serve as tag offsets.
        if (!scoop) continue;
        // Before drawing, so that the ball in the top picture and the ball's own node, which later
        // goes under it, coincide.
        keepInside(scoop);
        if (top) top->drawNode(scoop);
        scoops.emplace_back(scoop);
    }
    if (top) top->end();
}

// Adds the balls to whatever the top picture already holds, so undo clears it first.
void CM_OrnamentCreamScene::drawScoopsIntoTop() {
    RenderTexture* top = jam_.top();
    if (!top) return;
    top->begin();
    for (const RefPtr<Node>& scoop : scoops) top->drawNode(scoop.get());
    top->end();
}

// The box is the content size centred on the decoration's position, edges included, in the
// container back's space: 40 × 60 at (100, 200) takes touches with x from 80 to 120 and y from 170
// to 230.
bool CM_OrnamentCreamScene::shouldSpriteMove(KWTouchableSprite* sprite, Touch* touch) {
    if (!sprite || !touch || !containerBack) return false;
    const Vec2 p = containerBack->convertToNodeSpace(touch->getLocation());
    const Vec2 c = sprite->getPosition();
    const Size s = sprite->getContentSize();
    return p.x >= c.x - s.width / 2 && p.x <= c.x + s.width / 2 && p.y >= c.y - s.height / 2 &&
           p.y <= c.y + s.height / 2;
}

void CM_OrnamentCreamScene::pickMemberItem(int category, int n) {
    // Kept for prepareHandOver, which draws balls and jams singly when the number is not 0.
    jamIndex = n;
    JamOrnamentSceneBase::pickMemberItem(category, n);
}

// Expects jamFile to name the new jam already, while previousJamFile still names the one under the
// top picture. A first jam has no previous one, so nothing is fixed and the balls just go under
// the top picture.
void CM_OrnamentCreamScene::changedJamRenderTexture() {
    if (jam_.jamFile && jam_.previousJamFile) {
        // Each ball with the old jam over it, under the top picture.
        RefPtr<Sprite> old(Sprite::create(*jam_.previousJamFile));
        // One sprite serves as the old jam, moved from ball to ball between draws. Ball, its jam,
        // next ball, next jam is also the order on the container back, so overlaps look the same
        // once fixed.
        jam_.fixShowing([&](RenderTexture& scratch) {
            for (const RefPtr<Node>& scoop : scoops) {
                scratch.drawNode(scoop.get());
                if (!old) continue;
                old->setPosition(scoop->getPosition());
                scratch.drawNode(old.get());
            }
        });
    }
    jam_.previousJamFile = jam_.jamFile;
    if (scoops.empty() || !containerBack || !jam_.jamFile) return;
    const int k = static_cast<int>(scoops.size());
    // The old pairs all go before one is added again: at equal z children draw in the order they
    // were added, which puts jam i over ball i and under ball i + 1. The references in scoops keep
    // the balls alive meanwhile.
    for (int i = 0; i < k; ++i) {
        containerBack->removeChildByTag(kScoopJamTagBase + i, true);
        containerBack->removeChildByTag(kScoopTagBase + i, true);
    }
    for (int i = 0; i < k; ++i) {
        Node* scoop = scoops[i].get();
        if (auto* touchable = dynamic_cast<KWTouchableSprite*>(scoop)) {
            // Balls are food now, not things to drag.
            touchable->setDelegate(this);
            touchable->setTouchEnabled(false);
        }
        ChoiceKit::adopt(scoop, containerBack, kScoopZ);
        scoop->setTag(kScoopTagBase + i);
        if (Sprite* jam = Sprite::create(*jam_.jamFile)) {
            jam->setPosition(scoop->getPosition());
            containerBack->addChild(jam, kScoopZ, kScoopJamTagBase + i);
        }
    }
}

// Swaps the picture inside the layer scene() made, so fillHandOver still passes on that same
// layer.
void CM_OrnamentCreamScene::changeMainLayerBG(int n) {
    if (backgroundLayer) backgroundLayer->setBackground(ChoiceKit::numbered("zl_bgt_bgt_%d.png", n));
}

void CM_OrnamentCreamScene::restoreDefaultBackground() {
    if (backgroundLayer) backgroundLayer->setBackground(kBackground);
}

void CM_OrnamentCreamScene::unDoToClearRenderTexture(MenuItem*) {
    SceneKit::playSubButton();
    jam_.jamBrushEnabled = false;
    jamIndex = 0;
    // Before the stamps are cleared, so that whatever this call draws into them is wiped as well.
    changedExtraDessertRenderTexture();
    jam_.clearTargets();
    if (RenderTexture* stamps = getOrnamentRenderTexture()) stamps->clear(0, 0, 0, 0);
    drawScoopsIntoTop();
    // The jams go while the balls' nodes may stay, covered by the same balls in the top picture.
    if (containerBack)
        for (int i = 0; i < static_cast<int>(scoops.size()); ++i)
            containerBack->removeChildByTag(kScoopJamTagBase + i, true);
    restoreDefaultBackground();
    showUndo(false);
}

void CM_OrnamentCreamScene::prepareHandOver() {
    RenderTexture* picture = RenderTexture::create(kBoxWidth, kBoxHeight);
    picture_ = picture;
    if (!picture || !containerBack) return;
    // In the container back's space, as everything here.
    picture->setPosition(at(0.5f, 0.5f));
    picture->clear(0, 0, 0, 0);
    picture->begin();
    // Each ball with its jam, where the top picture is rubbed free.
    if (jamIndex != 0)
        for (int i = 0; i < static_cast<int>(scoops.size()); ++i) {
            // For two balls the tags drawn are 80000, 100001, 80001 and 100002. With no jam chosen
            // this is skipped, since the top picture then holds the balls whole.
            picture->drawNode(containerBack->getChildByTag(kScoopTagBase + i));
            picture->drawNode(containerBack->getChildByTag(kScoopJamTagBase + i));
        }
    // The top picture comes before the stamps, matching their z of 7 and 8; the other way round
    // the balls would cover the fruit.
    picture->drawNode(jam_.top());
    picture->drawNode(getOrnamentRenderTexture());
    picture->end();
}

// The picture travels as a plain pointer, so picture_ has to keep its reference meanwhile. It is
// null when the picture could not be made.
void CM_OrnamentCreamScene::fillHandOver(HandOver& handOver) {
    handOver.background = backgroundLayer;
    handOver.food = picture_.get();
}
