/*
 * Runs the pouring as a chain of call-backs in two stages, with one path for a hot cup and one for
 * a cold glass. A jug reports a tilt to startPourOut(), which starts the fill; the fill's end
 * comes back through halfWay() after the first jug and full() after the second. The hot path times
 * its fill with actions on a sprite, while the cold path waits for the beverage container to
 * report. Stream and sound are shared by both jugs: halfWay() pauses them, the second pour resumes
 * them and full() ends them. After that a hot coffee shows the next button, and a cold one goes on
 * to the ice scoop.
 */
#include "making/coffee/CF_FillingCoffeeCupScene.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "making/ice/IceCubes.h"
#include "making/kit/StreamFoot.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/pour/KWPourOutAccelerateSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <cmath>

using namespace eng;
using SceneKit::at;

namespace {
const Size kBox(320, 480);
// Compared for inequality in init(): any other temperature is treated as hot.
constexpr int kColdTemperature = 10006;
const char* const kStreamFootKey = "coffee.streamFoot";
// The jug's stream ends inside the hot cup, behind its front, at this height
// of the box; in the cold glass on the coffee's surface, which its picture
// leaves this far under its top, and never under the glass's inside bottom.
constexpr float kHotStreamFoot = 0.125f;
constexpr float kColdSurfaceBelowTop = 70;
constexpr float kColdInsideBottom = 20;

Sprite* place(Node* parent, const char* picture, Vec2 position, int z) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}
} // namespace

REGISTER_SCENE(CF_FillingCoffeeCupScene, [](const HandOver&) { return CF_FillingCoffeeCupScene::scene(); });

Scene* CF_FillingCoffeeCupScene::scene() {
    Director::instance().purgeUnusedTextures();
    Scene* scene = Scene::create();
    CF_FillingCoffeeCupScene* layer = create();
    // A failed layer yields an empty scene. The held layers are made in init(), so they can be
    // handed over only after create() has succeeded.
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile("ui_makebg.jpg")) scene->addChild(bg, 0);
    scene->addChild(layer, 0);
    layer->prop_.handTo(scene, 0);
    layer->top_.handTo(scene, 0);
    return scene;
}

CF_FillingCoffeeCupScene* CF_FillingCoffeeCupScene::create() {
    return createWithInit(new CF_FillingCoffeeCupScene(), [](CF_FillingCoffeeCupScene* s) { return s->init(); });
}

// The jug hangs higher for the cold glass, 0.74 against 0.5 of the height. bringJug() uses this
// for both the start and the end of the slide, which keeps the slide level.
float CF_FillingCoffeeCupScene::jugY() const { return at(0, hot_ ? 0.5f : 0.74f).y; }

bool CF_FillingCoffeeCupScene::init() {
    if (!RVKeyPadScence::init()) return false;
    hot_ = GameSharedService::getGameInstance()->coffeeTemperature != kColdTemperature;
    RVUtilities::scaleLayerToRightbottom(this, kBox);
    if (!prop_.make() || !top_.make()) return false;
    RVUtilities::scaleLayerToRightbottom(prop_.get(), kBox);
    RVUtilities::scaleLayerToLeftTop(top_.get(), kBox);
    PXAD::showAD(true);
    RVUtilities::addAdvert(top_.get());

    place(props(), "ui_makeslb.png", at(0.5f, 0.01f), 1);
    // The stream exists from the start but stays hidden until the first pour. Its place and depth
    // depend on hot_, so hot_ has to be read before this.
    if ((pourStream = place(props(), "tool_gj_yz_1.png", hot_ ? at(0.46f, 0.346f) : at(0.46f, 0.582f), hot_ ? 4 : 2))) {
        pourStream->setVisible(false);
        // Centred there as drawn, held by its top so that it can be shortened.
        pourStream->setAnchorPoint(Vec2(0.5f, 1));
        // Moving the anchor from the centre to the top would drop the picture by half its height;
        // raising the position by that half cancels it. A stream 200 high moves up by 100 and
        // looks unmoved.
        pourStream->setPosition(pourStream->getPosition() + Vec2(0, pourStream->getContentSize().height / 2));
        // Every frame, after the stream's own frames put its whole length back.
        const auto foot = [this] {
            // full() sets the stream to null, so this closure asks the field anew on each call
            // instead of holding on to the sprite.
            if (!pourStream) return;
            if (hot_) MakingKit::endStreamAt(pourStream, at(0, kHotStreamFoot).y);
            else MakingKit::endStreamAtSurface(pourStream, beverageContainer, kColdSurfaceBelowTop, kColdInsideBottom);
        };
        // Run once by hand as well, so that the length is already set before the first scheduled
        // call.
        foot();
        schedule([foot](float) { foot(); }, kStreamFootKey);
    }
    firstJug = bringJug(false);

    // Waits hidden and untouchable beyond the right edge; readyToAddIce() brings it in, and only
    // the cold path gets there.
    if ((iceTool = KWTouchableSprite::spriteWithFileName("slx_bk.png"))) {
        iceTool->setPosition(at(1.5f, 0.74f));
        iceTool->setTouchEnabled(false);
        iceTool->setDelegate(this);
        iceTool->setVisible(false);
        props()->addChild(iceTool, hot_ ? 7 : 5);
    }
    // The hot cup is two pictures at one spot, at z 4 and 7, so that the coffee at z 5 lies
    // between them. The cold glass is a single picture at z 5, in front of its container at z 3.
    if (hot_) {
        cupSprite = place(props(), "bz_dxz_drbz_2.png", at(0.5f, 0.22f), 4);
        place(props(), "bz_dxz_drbzq_2.png", at(0.5f, 0.22f), 7);
    } else {
        cupSprite = place(props(), "bz_dxz_drbz_1.png", at(0.5f, 0.29f), 5);
    }
    if (Menu* next = SceneKit::nextButton(
            at(0.8f, 0.06f), [this](MenuItem* s) { OnNextMenuClick(s); }, &nextItem)) {
        nextItem->setVisible(false);
        props()->addChild(next, 16);
    }
    if ((messageSprite = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "pour_the_coffee"))) {
        // Over the free wall, clear of the cup below and the jug: above a
        // hot jug, between a cold one and the tall glass.
        messageSprite->setPosition(at(0.5f, hot_ ? 0.7f : 0.55f));
        messageSprite->setVisible(false);
        props()->addChild(messageSprite, 10);
    }
    return true;
}

// The jug slides in from the right; once there it listens to the tilt and
// the finger, and the hint shows.
KWPourOutAccelerateSprite* CF_FillingCoffeeCupScene::bringJug(bool second) {
    KWPourOutAccelerateSprite* jug = KWPourOutAccelerateSprite::spriteWithFileName("tool_gj_yzb.png");
    if (!jug) return nullptr;
    // Starts just outside the box: a jug 100 wide is centred at 320 + 50 = 370, with its left edge
    // on 320.
    jug->setPosition(Vec2(kBox.width + jug->getContentSize().width / 2, jugY()));
    jug->setDelegate(this);
    jug->setPourOutAngleRange(bottleRestAngle, -80, bottleRestAngle);
    // Tilt and touch stay off during the slide, otherwise the player could start the pour before
    // the jug is above the cup.
    jug->setAccelerometerEnabled(false);
    jug->setTouchEnabled(false);
    props()->addChild(jug, hot_ ? 5 : 3);
    jug->runAction(Sequence::create(
        {MoveTo::create(0.35f, Vec2(at(0.57f, 0).x, jugY())), CallFuncN::create([this, second](Node* node) {
             // Works on the node handed in, not on firstJug or secondJug, so the same call-back
             // serves either jug.
             auto* arrived = static_cast<KWPourOutAccelerateSprite*>(node);
             arrived->setAccelerometerEnabled(true);
             arrived->setTouchEnabled(true);
             arrived->startAccelerateTipAction();
             if (messageSprite) {
                 if (second) messageSprite->setText("pour_the_coffee");
                 messageSprite->setVisible(true);
                 messageSprite->fadeIn();
             }
         })}));
    return jug;
}

// Called by either jug; the flags and the pointer comparison decide which stage this is. The jug
// is made deaf first, so that it can't be moved or tilted while it pours.
void CF_FillingCoffeeCupScene::startPourOut(KWPourOutAccelerateSprite* jug) {
    if (!jug) return;
    jug->setTouchEnabled(false);
    jug->setAccelerometerEnabled(false);
    jug->stopAccelerateTipAction();

    // The pending flag lets the first stage run once, even if the jug reports again.
    if (isFirstPourPending && jug == firstJug) {
        if (messageSprite) messageSprite->fadeOut();
        isFirstPourPending = false;
        isSecondPourReady = true;
        if (pourStream) {
            pourStream->setVisible(true);
            Animation* flow = Animation::create();
            flow->addSpriteFrameWithFileName("tool_gj_yz_2.png");
            flow->addSpriteFrameWithFileName("tool_gj_yz_1.png");
            flow->setDelayPerUnit(0.2f);
            // Two frames of 0.2 s repeat every 0.4 s. The loop has no end of its own: halfWay()
            // pauses it and full() stops it.
            pourStream->runAction(RepeatForever::create(Animate::create(flow)));
        }
        ChoiceKit::showPicture(firstJug, "tool_gj_yzc.png");
        if (hot_) {
            // The hot coffee is one sprite faded in over 2 s, and the end of that fade stands for
            // the half-way mark.
            if (!hotCoffeeSprite && (hotCoffeeSprite = place(props(), "bz_dxz_lnt_2.png", at(0.5f, 0.23f), 5))) {
                hotCoffeeSprite->setOpacity(0);
                hotCoffeeSprite->runAction(
                    Sequence::create({FadeIn::create(2.0f), CallFunc::create([this] { pauseAnimation(); })}));
            }
            // Without the sprite no fade will ever end, so the half-way step is called directly to
            // keep the scene moving.
            if (!hotCoffeeSprite) pauseAnimation();
        } else if ((beverageContainer = BeverageContainerSprite::createBeverage())) {
            beverageContainer->setAnchorPoint(Vec2(0.5f, 0.5f));
            beverageContainer->setPosition(at(0.5f, 0.29f));
            beverageContainer->setDelegate(this);
            beverageContainer->hasSecondBeverage = false;
            beverageContainer->setContainer("bz_dxz_drbz_1.png");
            beverageContainer->setStencil("bz_dxz_mask.png");
            beverageContainer->setBeverage(15, "bz_dxz_dnt_1.png", false);
            // A share of the container's own height: with a height of 300 the fill height is 120.
            beverageContainer->fillHeight = 0.4f * beverageContainer->getContentSize().height;
            props()->addChild(beverageContainer, 3);
            // Only once it is on stage: entering resets the half-way stop.
            beverageContainer->setStopForHalf(true);
            beverageContainer->startFillFirstBeverageInContainer();
        }
        pourSoundId = AudioEngine::instance().playEffect("pour_water.mp3", true);
        return;
    }

    // The second stage. halfWay() brings the second jug, so the stream and the sound are already
    // paused here and are resumed, not started anew.
    if (jug == secondJug && !secondPoured_) {
        secondPoured_ = true;
        if (messageSprite) messageSprite->fadeOut();
        ChoiceKit::showPicture(secondJug, "tool_gj_yzc.png");
        if (pourStream) {
            pourStream->setVisible(true);
            // Continues the frame loop set up in the first pour, so no second animation is added
            // on top.
            ActionManager::instance().resumeTarget(pourStream);
        }
        // Hot coffee rises from 0.23 to 0.26 of the height in 1.5 s and then calls
        // stopAnimation(). Cold coffee gets the same fill call as before, and this time the end
        // arrives as didAllBeverageFillInComplete().
        if (hot_) {
            if (hotCoffeeSprite)
                hotCoffeeSprite->runAction(Sequence::create(
                    {MoveTo::create(1.5f, at(0.5f, 0.26f)), CallFunc::create([this] { stopAnimation(); })}));
            else stopAnimation();
        } else if (beverageContainer) {
            beverageContainer->startFillFirstBeverageInContainer();
        }
        AudioEngine::instance().resumeEffect(pourSoundId);
    }
}

// The container's two reports and the hot path's two steps meet in the same two methods, so
// whatever follows a fill is written once for both temperatures.
void CF_FillingCoffeeCupScene::pauseToHalfCoffee() { halfWay(); }
void CF_FillingCoffeeCupScene::pauseAnimation() { halfWay(); }
void CF_FillingCoffeeCupScene::didAllBeverageFillInComplete() { full(); }
void CF_FillingCoffeeCupScene::stopAnimation() { full(); }

// The guard comes first because a repeated report must not bring the second jug again.
void CF_FillingCoffeeCupScene::halfWay() {
    if (halfDone_) return;
    halfDone_ = true;
    if (firstJug) {
        // The pointer is cleared together with the removal; startPourOut() compares against it and
        // full() relies on the jugs being tracked correctly.
        firstJug->removeFromParentAndCleanup(true);
        firstJug = nullptr;
        AudioEngine::instance().pauseEffect(pourSoundId);
        if (pourStream) {
            // Paused and hidden, not removed, because the second jug pours with the same stream.
            ActionManager::instance().pauseTarget(pourStream);
            pourStream->setVisible(false);
        }
    }
    readyToPourOutSecond();
}

void CF_FillingCoffeeCupScene::readyToPourOutSecond() {
    if (!secondJug) secondJug = bringJug(true);
    if (!secondJug) full(); // no jug to pour the rest: the coffee is as full as it gets
}

// Reached after the second pour, or straight from readyToPourOutSecond() when there is no second
// jug, so secondJug may be null here.
void CF_FillingCoffeeCupScene::full() {
    if (fullDone_) return;
    fullDone_ = true;
    if (secondJug) {
        secondJug->removeFromParentAndCleanup(true);
        secondJug = nullptr;
    }
    AudioEngine::instance().stopEffect(pourSoundId);
    // The foot is recomputed on the stream by the scheduled call, so that call ends before the
    // stream is removed.
    unschedule(kStreamFootKey);
    if (pourStream) {
        pourStream->stopAllActions();
        pourStream->removeFromParentAndCleanup(true);
        pourStream = nullptr;
    }
    if (hot_) showNext();
    else readyToAddIce();
}

void CF_FillingCoffeeCupScene::readyToAddIce() {
    if (messageSprite) {
        messageSprite->setText("put_ice_into_glass");
        messageSprite->setVisible(true);
        messageSprite->fadeIn();
    }
    // Without a scoop there is nothing to drag, so the next button must appear at once or the
    // player would be stuck.
    if (!iceTool) {
        showNext();
        return;
    }
    iceTool->setVisible(true);
    // Slides in at its own height. Touch is switched on only after the arrival, so that a drag and
    // the move don't both set the position.
    iceTool->runAction(Sequence::create({MoveTo::create(0.35f, Vec2(at(0.5f, 0).x, iceTool->getPosition().y)),
                                         CallFunc::create([this] { iceTool->setTouchEnabled(true); })}));
}

// Measures from centre to centre; both are children of the props layer, so their positions compare
// directly. For a cup 120 wide the limit is 0.45 * 120 = 54.
bool CF_FillingCoffeeCupScene::checkToolAndSalverDistance() const {
    if (!iceTool || !cupSprite) return false;
    const Vec2 d = iceTool->getPosition() - cupSprite->getPosition();
    return std::hypot(d.x, d.y) <= kReach * cupSprite->getContentSize().width;
}

void CF_FillingCoffeeCupScene::didMoveSprite(KWTouchableSprite* sprite) {
    if (sprite != iceTool) return;
    // Comes before the distance test, since it may shift the scoop and the test should see the
    // final position.
    RVUtilities::keepInsideWindow(iceTool);
    if (!beverageContainer || !checkToolAndSalverDistance()) return;
    iceTool->setTouchEnabled(false); // the scoop delivers once
    if (messageSprite) messageSprite->fadeIn();
    const float hc = beverageContainer->getContentSize().height;
    // The hop ends above the container's middle and two moves then sink the scoop in. With hc =
    // 200 it lands 110 above the centre, drops 50 twice and stops 10 above it; sideways it goes 10
    // right and 10 left again.
    const Vec2 landing(at(0.5f, 0).x, beverageContainer->getPosition().y + 0.55f * hc);
    iceTool->runAction(Sequence::create({
        JumpTo::create(IceCubes::kHopSeconds, landing, 20, 1),
        Spawn::create({
            ScaleTo::create(IceCubes::kHopSeconds, 0.8f),
            Sequence::create({
                MoveBy::create(0.25f, Vec2(0.05f * hc, -0.25f * hc)),
                MoveBy::create(0.25f, Vec2(-10, -0.25f * hc)),
            }),
        }),
        CallFuncN::create([this](Node* scoop) { readyToIceCubeAction(scoop); }),
    }));
    showNext();
}

// Relies on didMoveSprite() having checked the container before it started these actions. The
// scoop is only hidden, so iceTool keeps pointing to a live node.
void CF_FillingCoffeeCupScene::readyToIceCubeAction(Node* scoop) {
    scoop->setVisible(false);
    AudioEngine::instance().playEffect("water_drop.mp3");
    // The scoop's position is in the props layer's coordinates while the cubes are dropped into
    // the container, so the point goes through world space.
    const Vec2 where = beverageContainer->convertToNodeSpace(props()->convertToWorldSpace(scoop->getPosition()));
    IceCubes::drop(beverageContainer, where, kCubeZOrder, [this] { showNext(); });
}

// Several paths end here, some of them more than once; it only sets visibility, so a repeat
// changes nothing.
void CF_FillingCoffeeCupScene::showNext() {
    if (nextItem) nextItem->setVisible(true);
}

void CF_FillingCoffeeCupScene::OnNextMenuClick(MenuItem*) {
    // The flag is set before the transition starts, so a second press during the slide is ignored.
    if (leaving_) return;
    leaving_ = true;
    SceneKit::playSubButton();
    if (nextItem) nextItem->stopAllActions();
    SceneKit::slideInFromRight(SceneRegistry::build(Chains::next("CF_FillingCoffeeCupScene")), 0.5f);
}
