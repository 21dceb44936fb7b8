#include "shell/navigation/PackageWaitScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TransitionFade.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ResourcePackages.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/languages/RVLanguages.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/ComingDots.h"
#include "shell/scene/SceneKit.h"

#include <vector>

using namespace eng;
using SceneKit::at;

namespace {

// A warm cream, the page behind the game's own pictures.
constexpr Color3B kBackdrop{255, 242, 220};
constexpr Color3B kText{104, 81, 51};
constexpr float kFadeSeconds = 0.3f;
constexpr int kPulseTag = 0x9A1;

// The start menu's drink badges are always here, whatever is still coming.
const std::vector<std::string> kDots{"sy_ic6.png", "sy_ic5.png", "sy_ic3.png"};

// Everything the real scene's builder may reach, alive until it has run.
struct Kept {
    // Raw pointers only; the references in the list below keep them valid.
    HandOver handOver;
    std::vector<RefPtr<Node>> nodes;
    RefPtr<Scene> showing;
};

} // namespace

Scene* PackageWaitScene::scene(const std::string& name, const HandOver& handOver) {
    auto kept = std::make_shared<Kept>();
    kept->handOver = handOver;
    for (Node* n : {handOver.background, handOver.lower, handOver.upper, handOver.food, handOver.mould, handOver.stick})
        if (n) kept->nodes.emplace_back(n);
    for (Node* n : handOver.scoops)
        if (n) kept->nodes.emplace_back(n);
    kept->showing = Director::instance().getRunningScene();
    // The closure shares ownership of the kept nodes, so they live as long as the layer holds it.
    // A null build releases nothing, which lets a retry hand over the same nodes again.
    Build build = [name, kept] {
        Scene* next = SceneRegistry::build(name, kept->handOver);
        if (next) {
            // The real scene holds what it took; the rest goes with the old scene.
            kept->nodes.clear();
            kept->showing.reset();
        }
        return next;
    };

    Scene* scene = Scene::create();
    PackageWaitScene* layer = create(name, std::move(build));
    if (!scene || !layer) return scene;
    if (LayerColor* backdrop = LayerColor::create(Color4B{kBackdrop.r, kBackdrop.g, kBackdrop.b, 255}))
        scene->addChild(backdrop, 0);
    scene->addChild(layer, 1);
    // The way home in the corner where the chains keep their back button.
    if (Layer* corner = Layer::create()) {
        // A layer of its own, because this one is pinned to the window's corner while the main
        // layer is centred.
        RVUtilities::scaleLayerToLeftbottom(corner, kDesignSize);
        if (Menu* home = SceneKit::backButton(at(0.12f, 0.08f), [layer](MenuItem*) { layer->goHome(); }))
            corner->addChild(home);
        scene->addChild(corner, 2);
    }
    return scene;
}

PackageWaitScene* PackageWaitScene::create(std::string name, Build build) {
    auto* layer = new PackageWaitScene();
    layer->name_ = std::move(name);
    layer->build_ = std::move(build);
    return createWithInit(layer, [](PackageWaitScene* s) { return s->init(); });
}

bool PackageWaitScene::init() {
    if (!RVKeyPadScence::init()) return false;
    // The design box in the middle of the window, whole.
    const Size win = Director::instance().getWinSize();
    const float s = RVUtilities::calculateFitScaleTimes(kDesignSize);
    setAnchorPoint(Vec2(0, 0));
    setScale(s);
    // Half the leftover goes on each side: a box scaled to 800 points in a window 1000 wide starts
    // at x = 100.
    setPosition((win.width - s * kDesignSize.width) / 2, (win.height - s * kDesignSize.height) / 2);

    // With all three pictures the dot centres lie at -56, 0 and 56, and one round of hops takes
    // 0.42 + 3 * 0.14 = 0.84 s.
    dots_ = makeComingDots(kDots, 40, 56);
    if (dots_) {
        dots_->setPosition(at(0.5f, 0.55f));
        addChild(dots_, 1);
    }
    // Starts empty; showWaiting() and showFailed() set its text and place.
    if (Label* line = Label::create("", "Aria", 24)) {
        line->setColor(kText);
        addChild(line, 1);
        line_ = line;
    }
    message_ = KWMessageSprite::spriteWithImageAndText("ui_srk.png", "package_failed");
    if (message_) {
        message_->setPosition(at(0.5f, 0.56f));
        addChild(message_, 2);
    }
    retryMenu_ = SceneKit::imageButton(
        kRetryPicture, "ui_button_nexta.png", at(0.5f, 0.4f), [this](MenuItem*) { retry(); }, &retryItem_);
    if (retryMenu_) addChild(retryMenu_, 3);

    // Must follow the creation of the nodes above, as it sets their first look.
    showWaiting();
    schedule([this](float) { poll(); }, "packages");
    return true;
}

// Stays scheduled for the layer's whole life; the flags silence it, so a retry only has to turn
// polling_ on again.
void PackageWaitScene::poll() {
    if (!polling_ || left_) return;
    switch (ResourcePackages::instance().state(name_)) {
    case PackageState::Coming: return;
    case PackageState::Failed: showFailed(); return;
    case PackageState::Ready: break;
    }
    polling_ = false;
    Scene* next = build_();
    if (!next) {
        // Here but not buildable: nothing a retry could not try again.
        showFailed();
        return;
    }
    // From here the home button, back key and retry do nothing, so none can start a second change
    // during the fade.
    left_ = true;
    Director::instance().replaceScene(TransitionFade::create(kFadeSeconds, next, kBackdrop));
}

void PackageWaitScene::showWaiting() {
    polling_ = true;
    if (dots_) dots_->setVisible(true);
    if (line_) {
        line_->setString(RVSupports::RVLanguages::curLanguages()->valueForString("package_coming"));
        line_->setPosition(at(0.5f, 0.44f));
        line_->setVisible(true);
    }
    if (message_) message_->setVisible(false);
    if (retryMenu_) {
        retryMenu_->setVisible(false);
        // The pulse may stop at any size up to 1.08, so the scale is reset too.
        retryItem_->stopActionByTag(kPulseTag);
        retryItem_->setScale(1);
    }
}

void PackageWaitScene::showFailed() {
    polling_ = false;
    if (dots_) dots_->setVisible(false);
    if (line_) line_->setVisible(false);
    if (message_) {
        message_->setVisible(true);
        message_->fadeIn();
    } else if (line_) {
        // No bubble picture here: the line says it instead.
        line_->setString(RVSupports::RVLanguages::curLanguages()->valueForString("package_failed"));
        // Takes the bubble's place; showWaiting() moves the line back down to 0.44.
        line_->setPosition(at(0.5f, 0.56f));
        line_->setVisible(true);
    }
    // A button already on show is already pulsing; a second pulse would fight over its scale.
    if (retryMenu_ && !retryMenu_->isVisible()) {
        retryMenu_->setVisible(true);
        auto* pulse = RepeatForever::create(Sequence::create({
            EaseInOut::create(ScaleTo::create(0.6f, 1.08f), 2),
            EaseInOut::create(ScaleTo::create(0.6f, 1.0f), 2),
        }));
        pulse->setTag(kPulseTag);
        retryItem_->runAction(pulse);
    }
}

void PackageWaitScene::retry() {
    if (left_) return;
    SceneKit::playSubButton();
    // Asked before polling resumes, since a state still at Failed would bring the message straight
    // back on the next poll.
    ResourcePackages::instance().request(name_);
    showWaiting();
}

void PackageWaitScene::keyBackClicked() { goHome(); }

void PackageWaitScene::goHome() {
    if (left_) return;
    SceneKit::playSubButton();
    Scene* home = SceneRegistry::build(Chains::kStartScene);
    if (!home) return;
    // Set only once the menu exists: if its build gives null, waiting or retrying goes on as
    // before.
    left_ = true;
    SceneKit::fadeTo(home, kFadeSeconds);
}
