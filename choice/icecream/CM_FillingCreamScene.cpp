/*
 * Lets the child fill a container with ice cream by dragging a scoop from the tub. Touches go to
 * one dragged sprite at a time, either the scoop or a ball already dropped; moving the scoop near
 * the tub gives it a ball, and letting go leaves that ball on the container and sends the scoop
 * home. Two tool buttons share one grid for containers and flavours, with currentTool deciding
 * what a cell means. The dropped balls are kept in a list that goes to the next scene.
 */
#include "choice/icecream/CM_FillingCreamScene.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/scene/Visibility.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using SceneKit::at;

namespace {

constexpr const char* kContainerCell = "cm_sl_rq_rq_%d.png";
constexpr const char* kFlavourCell = "cm_sl_bjl_bjl_%d.png";
constexpr int kContainerCount = 8, kFlavourCount = 20;

const Size kBox(320, 480);
const Vec2 kTubAt = at(0.3f, 0.63f);
const Vec2 kContainerAt = at(0.6f, 0.25f);
const Vec2 kScoopHome = at(0.57f, 0.49f);
constexpr int kDragPriority = 1;

// The container and flavour numbers start at 0 in this scene and the picture files at 1, so
// container 0 uses cm_zl_rq_rqh_1.png and flavour 4 uses cm_zl_bjl_bjl_5.png.
std::string containerBackPicture(int n) { return ChoiceKit::numbered("cm_zl_rq_rqh_%d.png", n + 1); }
std::string containerFrontPicture(int n) { return ChoiceKit::numbered("cm_zl_rq_rqq_%d.png", n + 1); }
std::string ballPicture(int flavour) { return ChoiceKit::numbered("cm_zl_bjl_bjl_%d.png", flavour + 1); }

// The edges count as inside. The origin is the bottom-left corner, so callers with a centre must
// subtract half the size first.
bool inside(Vec2 p, Vec2 origin, Size size) {
    return p.x >= origin.x && p.y >= origin.y && p.x <= origin.x + size.width && p.y <= origin.y + size.height;
}

// Moves a dropped ball so that all of it lies in the window: one let go
// over the edge would be cut off, or lost where no finger can reach it.
void keepWhollyInsideWindow(Sprite* ball) {
    Node* parent = ball ? ball->getParent() : nullptr;
    if (!parent) return;
    const Size win = Director::instance().getWinSize();
    const Vec2 centre = parent->convertToWorldSpace(ball->getPosition());
    const Size size = ball->getContentSize();
    // Converting a corner as well as the centre gives the half size in window units, with the
    // scale of the parent layers included.
    const Vec2 corner = parent->convertToWorldSpace(ball->getPosition() + Vec2(size.width / 2, size.height / 2));
    const float halfW = std::abs(corner.x - centre.x), halfH = std::abs(corner.y - centre.y);
    const auto keep = [](float v, float half, float length) {
        // In a window 320 wide, a ball with half width 30 let go at 310 moves to 290. One at least
        // as wide as the window is centred at 160 instead, which also keeps the lower bound given
        // to clamp from passing the upper one.
        return half * 2 >= length ? length / 2 : std::clamp(v, half, length - half);
    };
    const Vec2 inside(keep(centre.x, halfW, win.width), keep(centre.y, halfH, win.height));
    // A ball that already fits keeps its exact position and is not put through the conversion to
    // the window and back.
    if (inside.x != centre.x || inside.y != centre.y) ball->setPosition(parent->convertToNodeSpace(inside));
}

} // namespace

REGISTER_SCENE(CM_FillingCreamScene, [](const HandOver&) { return CM_FillingCreamScene::scene(); });

Scene* CM_FillingCreamScene::scene() {
    Scene* scene = Scene::create();
    CM_FillingCreamScene* layer = create();
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("cm_ui_bgt.jpg")) scene->addChild(bg, 0);
    layer->contentLayer_.handTo(scene, 0);
    layer->topLayer_.handTo(scene, 0);
    scene->addChild(layer, 0);
    return scene;
}

CM_FillingCreamScene* CM_FillingCreamScene::create() {
    return createWithInit(new CM_FillingCreamScene(), [](CM_FillingCreamScene* s) { return s->init(); });
}

void CM_FillingCreamScene::onEnter() {
    RVKeyPadScence::onEnter();
    ChoiceKit::packCellsAhead(this, {ChoiceKit::numberedList(kContainerCell, kContainerCount),
                                     ChoiceKit::numberedList(kFlavourCell, kFlavourCount)});
}

bool CM_FillingCreamScene::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(false);
    holdingBall = false;
    // Both layers have to exist before the scaling and the addChild calls that follow.
    if (!contentLayer_.make() || !topLayer_.make()) return false;
    Layer* content = contentLayer_.get();
    RVUtilities::scaleLayerToRightTop(topLayer_.get(), kBox);
    RVUtilities::scaleLayerToRightbottom(content, kBox);
    RVUtilities::scaleLayerToRightbottom(this, kBox);
    RVUtilities::addAdvert(topLayer_.get());

    createTopToolMenuItems({"cm_slx_dt.png", "cm_slx_bjl.png"});

    if (Sprite* tub = Sprite::create("cm_tool_gj_bz.png")) {
        tub->setPosition(kTubAt);
        content->addChild(tub, 1);
    }
    if ((tubCream = Sprite::create("cm_tool_gj_bjl_7.png"))) {
        tubCream->setPosition(at(0.285f, 0.7f));
        content->addChild(tubCream, 2);
    }
    if (Sprite* tubFront = Sprite::create("cm_tool_gj_bzq.png")) {
        tubFront->setPosition(kTubAt);
        content->addChild(tubFront, 3);
    }
    // The back is at 5 and the front at 7. Dropped balls are children of the back, so they are
    // drawn between the two and seem to lie in the container.
    if ((containerBack = Sprite::create(containerBackPicture(0)))) {
        containerBack->setPosition(kContainerAt);
        content->addChild(containerBack, 5, kContainerBackTag);
    }
    if (Sprite* front = Sprite::create(containerFrontPicture(0))) {
        front->setPosition(kContainerAt);
        content->addChild(front, 7, kContainerFrontTag);
    }
    if ((scoop = Sprite::create("cm_tool_gj_sz.png"))) {
        // With the anchor at the bottom-left corner, the scoop's position is that corner;
        // shouldSpriteMove and the pick-up point in didMoveSprite both count on it.
        scoop->setAnchorPoint(Vec2(0, 0));
        scoop->setPosition(kScoopHome);
        content->addChild(scoop, 10);
    }
    balls.clear();

    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.06f), [this](MenuItem* s) { nextItemClick(s); }, &nextItem_)) {
        // Without a scoop to let go of, the player must still be able to go on.
        nextItem_->setVisible(!scoop);
        addChild(next, 1);
    }
    if (Menu* back = SceneKit::backButton(at(0.18f, 0.06f), [this](MenuItem* s) { swapToBackScene(s); }))
        addChild(back, 1);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDragPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void CM_FillingCreamScene::createTopToolMenuItems(const std::vector<const char*>& pictures) {
    SceneKit::playMainButton();
    std::vector<MenuItem*> items;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* item = MenuItemImage::create("slx_kdt.png", "slx_kdtx.png",
                                           [this](MenuItem* s) { selectToolMenuItemMenuCallFunc(s); });
        if (!item) continue;
        // The tag follows the place in the list, not the number of items made, so an item that
        // fails to load does not shift the tool of the one after it. The container picture must
        // stay first.
        item->setTag(kContainerTool + static_cast<int>(i));
        if (Sprite* picture = Sprite::create(pictures[i])) {
            const Size s = item->getContentSize();
            picture->setPosition(s.width / 2, s.height / 2);
            item->addChild(picture, 1);
        }
        items.push_back(item);
    }
    if (Menu* menu = Menu::createWithItems(items)) {
        menu->setPosition(at(0.76f, 0.82f));
        menu->alignItemsHorizontallyWithPadding(15);
        topLayer_.get()->addChild(menu);
    }
}

// Looked up by tag each time because choosing a container replaces the front sprite, so a stored
// pointer would go stale. Gives null when the layer or the front is absent.
Sprite* CM_FillingCreamScene::getContainerFront() const {
    return dynamic_cast<Sprite*>(contentLayer_.get() ? contentLayer_.get()->getChildByTag(kContainerFrontTag)
                                                     : nullptr);
}

std::vector<Sprite*> CM_FillingCreamScene::getBalls() const {
    std::vector<Sprite*> out;
    for (const RefPtr<Sprite>& b : balls) out.push_back(b.get());
    return out;
}

// Tags start at kCellTagBase itself, so the tap handler gets back the index counted from 0, while
// the picture number is one higher.
MenuItem* CM_FillingCreamScene::itemInScrollViewAtIndex(RVScrollView*, int index) {
    const char* format = currentTool == kContainerTool ? kContainerCell : kFlavourCell;
    return ChoiceKit::makeCell(ChoiceKit::numbered(format, index + 1), kCellTagBase + index,
                               [this](MenuItem* s) { selectCellInScrollItemMenuCallFunc(s); });
}

void CM_FillingCreamScene::selectToolMenuItemMenuCallFunc(MenuItem* sender) {
    SceneKit::playMainButton();
    // Set before the grid opens, since the cells are made, and later their taps read, according to
    // currentTool. A tag other than kFlavourTool counts as the container tool.
    currentTool = sender->getTag() == kFlavourTool ? kFlavourTool : kContainerTool;
    gridCount = currentTool == kContainerTool ? kContainerCount : kFlavourCount;
    gridPerRow = 4;
    gridCellSize = Size(80, 80);
    RVScrollView::showPopupScrollViewWithDelegate(this);
}

void CM_FillingCreamScene::selectCellInScrollItemMenuCallFunc(MenuItem* sender) {
    SceneKit::playMainButton();
    RVScrollView::removePopScrollView();
    const int n = sender->getTag() - kCellTagBase;
    GameSharedService* shared = GameSharedService::getGameInstance();
    if (currentTool == kContainerTool) {
        Layer* content = contentLayer_.get();
        // Only the front is removed and made again. The back sprite must survive, because removing
        // it would take the dropped balls off the stage with it.
        content->removeChildByTag(kContainerFrontTag, true);
        shared->creamContainerIndex = n;
        // The balls are the back's children: they stay where they are.
        ChoiceKit::showPicture(containerBack, containerBackPicture(n));
        if (Sprite* front = Sprite::create(containerFrontPicture(n))) {
            front->setPosition(kContainerAt);
            content->addChild(front, 7, kContainerFrontTag);
        }
    } else if (currentTool == kFlavourTool) {
        shared->creamFlavourIndex = n;
        ChoiceKit::showPicture(tubCream, ChoiceKit::numbered("cm_tool_gj_bjl_%d.png", n + 1));
    }
}

bool CM_FillingCreamScene::shouldSpriteMove(Sprite* sprite, Touch* touch) {
    Layer* content = contentLayer_.get();
    if (!sprite || !content) return false;
    const Vec2 p = content->convertToNodeSpace(touch->getLocation());
    const Size size = sprite->getContentSize();
    if (sprite == scoop) return inside(p, scoop->getPosition(), size); // anchored at its bottom-left
    // Only a ball that hangs on the container back can be dragged; its position is in the back's
    // space and is brought into the content layer's space to be compared with the touch.
    if (!containerBack || sprite->getParent() != containerBack) return false;
    const Vec2 centre = content->convertToNodeSpace(containerBack->convertToWorldSpace(sprite->getPosition()));
    return inside(p, centre - Vec2(size.width / 2, size.height / 2), size);
}

void CM_FillingCreamScene::didMoveSprite(Sprite* sprite) {
    // holdingBall limits the scoop to one ball per drag, however often it passes the tub.
    if (sprite != scoop || holdingBall) return;
    // The pick-up point lies the same distance right of and above the scoop's corner, and a ball
    // is taken when that point is within kPickUpDistance of the tub's position.
    const Vec2 tip = scoop->getPosition() + Vec2(kPickUpOffset, kPickUpOffset);
    if (tip.distance(kTubAt) > kPickUpDistance) return;
    holdingBall = true;
    // The picture's name is kept so that dropBall can make a second sprite of the same flavour.
    carriedPicture_ = ballPicture(GameSharedService::getGameInstance()->creamFlavourIndex);
    Sprite* ball = Sprite::create(carriedPicture_);
    if (!ball) return;
    const Size s = scoop->getContentSize();
    // On the bowl rather than in it, as a scoop carries a ball: a ball let
    // go with the bowl over a cone's mouth sits on the cone.
    ball->setPosition(0.215f * s.width, 0.5f * s.height);
    ball->setOpacity(0);
    ball->runAction(Spawn::create({FadeIn::create(1.0f), RotateBy::create(1.0f, 30)}));
    scoop->addChild(ball, 2, kCarriedBallTag);
}

void CM_FillingCreamScene::didEndMovingSprite(Sprite* sprite) {
    if (sprite != scoop) {
        keepWhollyInsideWindow(sprite);
        return;
    }
    // The drop has to come before the scoop goes home: dropBall works out the landing place from
    // where the scoop is now.
    if (holdingBall) {
        holdingBall = false;
        dropBall();
    }
    // Letting go of the scoop once is enough to show the button, even if no ball was picked up.
    if (nextItem_) nextItem_->setVisible(true);
    scoop->setPosition(kScoopHome);
}

// Replaces the carried ball with a new sprite on the container back. The new one starts fully
// opaque and unturned, even if the carried one was still fading in.
void CM_FillingCreamScene::dropBall() {
    Node* carried = scoop->getChildByTag(kCarriedBallTag);
    if (!carried) return;
    // Wherever the scoop was let go, on the container or not.
    if (containerBack) {
        if (Sprite* ball = Sprite::create(carriedPicture_)) {
            // Goes from the scoop's space through the window's to the container back's, so the
            // ball appears where it was seen on the scoop although its parent changes.
            ball->setPosition(containerBack->convertToNodeSpace(scoop->convertToWorldSpace(carried->getPosition())));
            balls.emplace_back(ball);
            containerBack->addChild(ball, kDroppedBallZ);
            keepWhollyInsideWindow(ball);
        }
    }
    scoop->removeChild(carried, true);
}

bool CM_FillingCreamScene::touchBegan(Touch* touch) {
    if (dragged_) return false; // one finger drags at a time
    std::vector<Sprite*> candidates;
    // The newest ball is tried first, so where balls overlap the last one dropped is taken. The
    // scoop comes last and yields to a ball under the same touch.
    for (auto it = balls.rbegin(); it != balls.rend(); ++it) candidates.push_back(it->get());
    if (scoop) candidates.push_back(scoop);
    for (Sprite* s : candidates) {
        if (!visibleWithAncestors(s) || !shouldSpriteMove(s, touch)) continue;
        dragged_ = s;
        didStartMovingSprite(s);
        // Kept in the parent's space, the same space as the sprite's position, so touchMoved can
        // add the difference directly whatever the layer's scale.
        lastTouchPoint_ = s->getParent()->convertToNodeSpace(touch->getLocation());
        return true;
    }
    return false;
}

void CM_FillingCreamScene::touchMoved(Touch* touch) {
    if (!dragged_) return;
    const Vec2 p = dragged_->getParent()->convertToNodeSpace(touch->getLocation());
    // Moves by the finger's step, not to the finger, so the sprite does not jump to it when
    // grabbed off centre. From (100, 100) to (104, 97) in the parent's space it moves by (4, -3).
    dragged_->setPosition(dragged_->getPosition() + (p - lastTouchPoint_));
    lastTouchPoint_ = p;
    didMoveSprite(dragged_);
}

void CM_FillingCreamScene::touchEnded(Touch*) {
    Sprite* s = dragged_;
    // Cleared first, so the drag is over before the handler runs and a new touch can begin one.
    dragged_ = nullptr;
    if (s) didEndMovingSprite(s);
}

// An interrupted drag ends like a lifted finger: the carried ball is dropped and the scoop returns
// home.
void CM_FillingCreamScene::touchCancelled(Touch* touch) { touchEnded(touch); }

void CM_FillingCreamScene::nextItemClick(MenuItem*) {
    SceneKit::playSubButton();
    HandOver handOver;
    // Goes in the order the balls were dropped, oldest first; dragging a ball later does not
    // change its place in the list.
    for (const RefPtr<Sprite>& b : balls) handOver.scoops.push_back(b.get());
    // Until the decoration scene exists the player stays here.
    SceneKit::fadeTo(exit_.build(Chains::next("CM_FillingCreamScene"), handOver), 0.5f);
}

void CM_FillingCreamScene::swapToBackScene(MenuItem*) {
    SceneKit::playSubButton();
    SceneKit::slideInFromLeft(exit_.build(Chains::kStartScene), 0.3f);
}
