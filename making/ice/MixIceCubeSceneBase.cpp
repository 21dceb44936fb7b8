/*
 * Runs the ice step as a chain of call-backs. The end of the scoop's slide turns touch on, a drag
 * that comes near enough turns it off and starts the hop, the hop's end drops the cubes, and the
 * first cube's end shows the next button. Subclasses bring the glass through prepareGlass and
 * their differences through member_. On leaving, the glass is stored in GameSharedService for the
 * next scene, and the leaving steps are undone if that scene cannot be built.
 */
#include "making/ice/MixIceCubeSceneBase.h"

#include "making/ice/IceCubes.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/bridge/PXJni.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <cmath>
#include <vector>

using namespace eng;
using SceneKit::at;

namespace {

const Size kBox(320, 480);
constexpr float kSlideSeconds = 0.3f;
constexpr float kHopSeconds = IceCubes::kHopSeconds;
constexpr float kDipSeconds = 0.25f;

} // namespace

// Stacks the scene from back to front: background 0, this layer with its strip 1, props 2, menu
// and buttons 3, top 4. It needs the layers init made. A null layer gives the scene back as it
// came.
Scene* MixIceCubeSceneBase::assemble(Scene* scene, MixIceCubeSceneBase* layer) {
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile(layer->member_.background)) scene->addChild(bg, 0);
    scene->addChild(layer, 1);
    layer->top_.handTo(scene, 4);
    layer->prop_.handTo(scene, 2);
    layer->menu_.handTo(scene, 3);
    layer->button_.handTo(scene, 3);
    return scene;
}

bool MixIceCubeSceneBase::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    RVUtilities::scaleLayerToLeftbottom(this, kBox);
    // The layers have to exist before prepareGlass runs, because adoptGlass puts the glass into
    // the prop layer.
    if (!top_.make() || !prop_.make() || !menu_.make() || !button_.make()) return false;
    RVUtilities::scaleLayerToMiddleTop(top_.get(), kBox);
    for (HeldLayer* l : {&prop_, &menu_, &button_}) RVUtilities::scaleLayerToLeftbottom(l->get(), kBox);

    if (member_.strip)
        if (Sprite* strip = Sprite::create(member_.strip)) {
            strip->setAnchorPoint(Vec2(0.5f, 0));
            strip->setPosition(at(0.5f, 0).x, -40);
            // A squat window is wider than the box: the strip still spans it.
            const float across = getScale() > 0 ? Director::instance().getWinSize().width / getScale() : 0;
            const float width = strip->getContentSize().width;
            // The strip is scaled along with this layer, so the window's width is first divided by
            // that scale. A window 1000 wide at scale 2 gives across = 500; a strip 400 wide is
            // then centred at 250 and stretched by 1.25.
            if (width > 0 && across > width) {
                strip->setPosition(across / 2, -40);
                strip->setScaleX(across / width);
            }
            addChild(strip, 0);
        }

    prepareGlass();
    // The picture lies at z 3, over the glass that adoptGlass puts at 2; the scoop goes behind
    // both at 1.
    if (Sprite* glass = Sprite::create(ChoiceKit::numbered("zl_bz_bz_%d.png", glassNumber()))) {
        glass->setPosition(at(0.5f, member_.glassY));
        prop_.get()->addChild(glass, 3);
    }

    iceTool = KWTouchableSprite::spriteWithFileName("slx_bk.png");
    if (iceTool) {
        prop_.get()->addChild(iceTool, 1);
        // Touch stays off during the slide, so a drag cannot compete with the running move.
        iceTool->setTouchEnabled(false);
        iceTool->setDelegate(this);
        // Starts beyond the right edge of the box: a scoop 80 wide begins at x = 400, where the
        // box ends at 320.
        iceTool->setPosition(kBox.width + iceTool->getContentSize().width, at(0, member_.scoopY).y);
        iceTool->runAction(Sequence::create({
            MoveTo::create(kSlideSeconds, at(0.5f, member_.scoopY)),
            CallFunc::create([this] { readyToMixIceCubeCallFunc(); }),
        }));
    }

    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.06f), [this](MenuItem* s) { swapToNextScene(s); }, &nextItem)) {
        // Hidden until the cubes are in, when readyToIceCubeActionCallFunc shows it.
        nextItem->setVisible(false);
        button_.get()->addChild(next);
    }
    // Without a scoop there is no ice to add: the child goes on without it.
    if (!iceTool && nextItem) nextItem->setVisible(true);
    RVUtilities::addAdvert(top_.get());
    return true;
}

// Reads whichever field the subclass named in glassIndex. Without one the value is 0, which
// becomes 1 like any other number below 1, while 3 stays 3.
int MixIceCubeSceneBase::glassNumber() const {
    const int n = member_.glassIndex ? GameSharedService::getGameInstance()->*member_.glassIndex : 0;
    // A glass never picked shows the first one.
    return n < 1 ? 1 : n;
}

// A null glass is stored as well; the later steps test for it.
void MixIceCubeSceneBase::adoptGlass(BeverageContainerSprite* glass) {
    beverageContainer = glass;
    if (!glass) return;
    glass->setPosition(at(0.5f, member_.glassY));
    ChoiceKit::adopt(glass, prop_.get(), 2);
    if (member_.restartBubbles) glass->startBubbleFloatAction();
}

void MixIceCubeSceneBase::readyToMixIceCubeCallFunc() {
    // Comes before the message, so the scoop can be dragged even when the message picture is
    // missing.
    iceTool->setTouchEnabled(true);
    messageSprite = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "put_ice_into_glass");
    if (!messageSprite) return;
    messageSprite->setPosition(at(0.5f, 0.1f));
    button_.get()->addChild(messageSprite, 10);
    // Starts invisible so that the fade-in is all that is seen.
    messageSprite->setOpacity(0);
    if (messageSprite->getLabel()) messageSprite->getLabel()->setOpacity(0);
    messageSprite->fadeIn();
}

float MixIceCubeSceneBase::hopX() const { return at(0.5f, 0).x; }

// For a glass 200 high this is 10 to the right, which the second dip's -10 takes back.
float MixIceCubeSceneBase::firstDipX() const {
    return beverageContainer ? 0.05f * beverageContainer->getContentSize().height : 0;
}

bool MixIceCubeSceneBase::checkToolAndCupDistance() const {
    if (!iceTool || !beverageContainer) return false;
    // With a glass at y = 100 and 200 high the reach is 130, so a scoop coming from above counts
    // from y = 230 down.
    const float reach = kReach * beverageContainer->getContentSize().height;
    return std::fabs(iceTool->getPosition().y - beverageContainer->getPosition().y) <= reach;
}

void MixIceCubeSceneBase::didMoveSprite(KWTouchableSprite* sprite) {
    if (sprite != iceTool) return;
    // Done before the distance check, so the check sees the corrected position.
    RVUtilities::keepInsideWindow(iceTool);
    if (!checkToolAndCupDistance()) return;
    // The scoop delivers once: the drag ends here.
    iceTool->setTouchEnabled(false);
    eng::log("~~~~~~~~~~~~~~~~~~~~");
    // The distance check has already ruled out a null glass.
    const float hc = beverageContainer->getContentSize().height;
    // The hop ends at the upper limit of the reach: for a glass at y = 100 and 200 high that is y
    // = 230. The two dips then lower the scoop by 50 each to 130, within the same 0.5 s in which
    // it shrinks.
    const Vec2 landing(hopX(), beverageContainer->getPosition().y + kReach * hc);
    iceTool->runAction(Sequence::create({
        JumpTo::create(kHopSeconds, landing, 20, 1),
        Spawn::create({
            ScaleTo::create(kHopSeconds, 0.6f),
            Sequence::create({
                MoveBy::create(kDipSeconds, Vec2(firstDipX(), -0.25f * hc)),
                MoveBy::create(kDipSeconds, Vec2(-10, -0.25f * hc)),
            }),
        }),
        CallFuncN::create([this](Node* scoop) { readyToIceCubeAction(scoop); }),
    }));
}

void MixIceCubeSceneBase::readyToIceCubeAction(Node* scoop) {
    if (messageSprite) messageSprite->fadeOut();
    // Hidden but not removed: its position is still needed below, and iceTool keeps pointing at
    // it.
    scoop->setVisible(false);
    AudioEngine::instance().playEffect(member_.dropSound);
    if (!beverageContainer) {
        readyToIceCubeActionCallFunc();
        return;
    }

    // The scoop's position is in the prop layer's space, while the cubes become children of the
    // glass, so the point goes through world space into the glass's own.
    const Vec2 p = beverageContainer->convertToNodeSpace(prop_.get()->convertToWorldSpace(scoop->getPosition()));
    IceCubes::drop(beverageContainer, p, kCubeZOrder, [this] { readyToIceCubeActionCallFunc(); });
}

void MixIceCubeSceneBase::readyToIceCubeActionCallFunc() {
    if (nextItem) nextItem->setVisible(true);
}

void MixIceCubeSceneBase::swapToNextScene(MenuItem*) {
    if (leaving_) return; // pressed twice, or with another button
    leaving_ = true;
    if (beverageContainer) {
        // The base class is no glass delegate itself, but a subclass may be, hence the cast. A
        // glass that reports to some other object keeps its delegate.
        if (member_.stopBubbles) beverageContainer->stopAllBubbleFloatAction();
        // This scene is going away: the glass no longer reports to it.
        if (beverageContainer->getDelegate() == dynamic_cast<BeverageContainerSpriteDelegate*>(this))
            beverageContainer->setDelegate(nullptr);
    }
    // Stored before the next scene is built, so that it can be found during the build. A subclass
    // has to set drinkTo, since it is dereferenced here; the stored glass may be null.
    GameSharedService::getGameInstance()->*member_.drinkTo = beverageContainer;
    SceneKit::playSubButton();
    Scene* next = SceneRegistry::build(Chains::next(member_.sceneName));
    if (!next) {
        // Nowhere to go yet: the glass stays here, as it was.
        if (beverageContainer && beverageContainer->getParent() == prop_.get()) {
            if (auto* self = dynamic_cast<BeverageContainerSpriteDelegate*>(this)) beverageContainer->setDelegate(self);
            if (member_.stopBubbles) beverageContainer->startBubbleFloatAction();
        }
        // Lets a later press try again. After a successful build the flag stays set, so presses
        // during the slide do nothing.
        leaving_ = false;
        return;
    }
    SceneKit::slideInFromRight(next, 0.5f);
}
