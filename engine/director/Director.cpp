/*
 * Scene requests only change the stack and note its top in next_; the running scene stays until
 * tick() reaches setNextScene(), so a scene may ask for its own replacement from a callback. The
 * stack and running_ each own a reference, next_ owns none. During a transition, requests wait in
 * held_. Window and design sizes give the scales and offset that both coordinate conversions
 * share.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FrameClock.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/director/Transition.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // The RefPtr keeps the scene alive while the request waits, since an autoreleased scene could
    // otherwise go when the pool drains.
    if (holdDuringTransition([this, s = RefPtr<Scene>(scene)] { replaceScene(s.get()); })) return;
    replaceTop(scene);
}

void Director::replaceTop(Scene* scene) {
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the release, so that replacing the top scene by itself cannot free it.
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    next_ = scene;
    sendCleanupToScene_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    if (holdDuringTransition([this, s = RefPtr<Scene>(scene)] { pushScene(s.get()); })) return;
    scene->retain();
    stack_.push_back(scene);
    next_ = scene;
    sendCleanupToScene_ = false;
}

void Director::popScene() {
    // The last scene stays: leaving the app is the platform shell's call.
    if (holdDuringTransition([this] { popScene(); })) return;
    if (stack_.size() <= 1) return;
    // The popped scene may still be on stage; the reference held through running_ keeps it alive
    // until setNextScene().
    stack_.back()->release();
    stack_.pop_back();
    next_ = stack_.back();
    sendCleanupToScene_ = true;
}

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    setDesignResolutionSize(winSize_.width, winSize_.height, ResolutionPolicy::NoBorder);
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) return;
    winSize_ = Size(width, height);
    scaleX_ = frameSize_.width / width;
    scaleY_ = frameSize_.height / height;
    // A 320 x 480 design in a 640 x 1200 frame gives scales 2 and 2.5. NoBorder takes 2.5, so the
    // box is 800 wide and the x offset is -80; ShowAll takes 2, leaving a y offset of 120.
    switch (policy) {
    case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
    case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
    case ResolutionPolicy::ExactFit: break;
    }
    // The design box centred in the frame (cropped on one axis under NoBorder).
    viewOffset_ = Vec2((frameSize_.width - width * scaleX_) * 0.5f, (frameSize_.height - height * scaleY_) * 0.5f);
}

Size Director::getVisibleSize() const {
    return Size(std::min(winSize_.width, frameSize_.width / scaleX_),
                std::min(winSize_.height, frameSize_.height / scaleY_));
}

Vec2 Director::getVisibleOrigin() const {
    Size v = getVisibleSize();
    return Vec2((winSize_.width - v.width) * 0.5f, (winSize_.height - v.height) * 0.5f);
}

Vec2 Director::convertToGL(Vec2 p) const {
    float yUp = frameSize_.height - p.y;
    // In the NoBorder example, window x 0 gives (0 + 80) / 2.5 = 32, the same left edge as
    // getVisibleOrigin().
    return Vec2((p.x - viewOffset_.x) / scaleX_, (yUp - viewOffset_.y) / scaleY_);
}

Vec2 Director::convertToUI(Vec2 p) const {
    float x = p.x * scaleX_ + viewOffset_.x;
    float yUp = p.y * scaleY_ + viewOffset_.y;
    return Vec2(x, frameSize_.height - yUp);
}

// True means the request was queued and the caller must return without acting. With no running
// scene the cast gives null and nothing is held.
bool Director::holdDuringTransition(std::function<void()> request) {
    if (!dynamic_cast<TransitionScene*>(running_)) return false;
    held_.push_back(std::move(request));
    return true;
}

void Director::setNextScene() {
    Scene* next = next_;
    next_ = nullptr;
    // Pushed and popped in one frame: the running scene simply stays.
    if (next == running_) return;
    // Settled now, because running_ is overwritten below and later steps depend on what it was.
    bool runningIsTransition = dynamic_cast<TransitionScene*>(running_) != nullptr;
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    // A transition takes the scene it leaves from off stage itself. Any
    // other scene on stage leaves here: one pushed in the frame the
    // transition was asked for runs first, and is gone when it follows.
    if (running_ && !(nextTransition && nextTransition->getOutScene() == running_)) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        if (sendCleanupToScene_) running_->cleanup();
    }
    if (running_) running_->release();
    running_ = next;
    running_->retain();
    // After a transition the incoming scene has already had both calls, from the transition's
    // onEnter() and onExit(); repeating them would enter it twice.
    if (!runningIsTransition) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
    if (sceneChanged_) sceneChanged_(running_);
    if (!runningIsTransition || held_.empty() || dynamic_cast<TransitionScene*>(running_)) return;
    // The transition has handed over: play what was asked for meanwhile, in
    // order; the resulting scene comes on the next frame.
    auto held = std::move(held_);
    held_.clear();
    // The running scene is no longer a transition, so these act on the stack at once instead of
    // being held again.
    for (auto& request : held) request();
}

void Director::tick(float dt) {
    if (!animating_) return;
    FrameClock& clock = FrameClock::instance();
    clock.beginFrame();
    MainLoopQueue::instance().runPending();
    ActionManager::instance().update(dt);
    Scheduler::instance().update(dt);
    // After the updates and before drawing, so a scene asked for in this tick's callbacks is
    // already the one drawn.
    if (next_) setNextScene();
    if (renderer_ && running_) drawScene();
    ++frames_;
    totalTime_ += dt;
    AutoreleasePool::instance().drain();
    clock.endFrame();
}

void Director::end() {
    next_ = nullptr;
    held_.clear();
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    for (Scene* s : stack_) s->release();
    stack_.clear();
    TouchDispatcher::instance().setDispatchEvents(true);
    AutoreleasePool::instance().drain();
}

} // namespace eng
