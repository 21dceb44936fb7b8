#include "engine/director/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

bool TransitionScene::initWithDuration(float t, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration_ = t;
    in_ = incoming;
    in_->retain();
    out_ = Director::instance().getRunningScene();
    // Asked for during another transition, this one starts once that one
    // has handed over, so it leaves from that one's incoming scene.
    if (auto* running = dynamic_cast<TransitionScene*>(out_)) out_ = running->getInScene();
    if (!out_) {
        // Nothing to leave: show the new scene straight away.
        out_ = Scene::create();
    }
    out_->retain();
    if (in_ == out_) return false;
    return true;
}

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    TouchDispatcher::instance().setDispatchEvents(false);
    // The scene it leaves from may have gone off stage meanwhile (a scene
    // pushed over it before this transition began).
    if (out_->isRunning()) out_->onExitTransitionDidStart();
    in_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    TouchDispatcher::instance().setDispatchEvents(true);
    if (out_->isRunning()) out_->onExit();
    if (finished_) {
        in_->onEnterTransitionDidFinish();
    } else {
        // Taken off stage before handing over (the director shutting down):
        // the incoming scene leaves with us.
        in_->onExitTransitionDidStart();
        in_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (sendCleanupToOut_) out_->cleanup();
    // Also stops the slide on the incoming scene, whose last step calls us.
    if (!finished_) in_->cleanup();
}

void TransitionScene::finish() {
    finished_ = true;
    in_->setVisible(true);
    in_->setPosition(Vec2(0, 0));
    in_->setScale(1.0f);
    in_->setRotation(0);
    out_->setVisible(false);
    out_->setPosition(Vec2(0, 0));
    out_->setScale(1.0f);
    out_->setRotation(0);
    // Whether the outgoing scene is to be cleaned up follows how this
    // transition was started (replace, not push); read it before our own
    // replace below changes it.
    sendCleanupToOut_ = Director::instance().isSendCleanupToScene();
    Director::instance().replaceTop(in_);
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentTransform) {
    // A scene about to slide in stands beside the screen on the frame it
    // was built in; only a backdrop wider than the design would show, a
    // sliver, for that one frame. Left out, none of its pictures is needed
    // before the next frame, and the workers decode them meanwhile.
    const bool first = !drawn_;
    drawn_ = true;
    if (first && isInSceneOffStageAtFirst()) {
        out_->visit(renderer, parentTransform);
        return;
    }
    if (isInSceneOnTop()) {
        out_->visit(renderer, parentTransform);
        in_->visit(renderer, parentTransform);
    } else {
        in_->visit(renderer, parentTransform);
        out_->visit(renderer, parentTransform);
    }
}

namespace {
template <class T>
T* makeTransition(float t, Scene* scene) {
    return createWithInit(new T(), [&](T* tr) { return tr->initWithDuration(t, scene); });
}
} // namespace

TransitionSlideInR* TransitionSlideInR::create(float t, Scene* scene) {
    return makeTransition<TransitionSlideInR>(t, scene);
}

void TransitionSlideInR::onEnter() {
    TransitionScene::onEnter();
    float w = Director::instance().getWinSize().width;
    in_->setPosition(Vec2(w, 0));
    in_->runAction(Sequence::create({MoveTo::create(duration_, Vec2(0, 0)), CallFunc::create([this] { finish(); })}));
}

TransitionSlideInL* TransitionSlideInL::create(float t, Scene* scene) {
    return makeTransition<TransitionSlideInL>(t, scene);
}

void TransitionSlideInL::onEnter() {
    TransitionScene::onEnter();
    float w = Director::instance().getWinSize().width;
    in_->setPosition(Vec2(-w, 0));
    in_->runAction(Sequence::create({MoveTo::create(duration_, Vec2(0, 0)), CallFunc::create([this] { finish(); })}));
}

} // namespace eng
