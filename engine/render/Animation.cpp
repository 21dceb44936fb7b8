/*
 * Keeps a list of retained sprite frames with a delay and a loop count, and plays it on a sprite
 * as a timed action. An Animate fixes its duration once, when it is created, but reads the frame
 * list and loop count afresh at each update. Starting it finds the sprite and may save the frame
 * on show, updates turn progress into a frame index, and stopping puts the saved frame back.
 */
#include "engine/render/Animation.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace eng {

// --- Animation

Animation* Animation::create() {
    return createWithInit(new Animation(), [](Animation*) { return true; });
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    if (!a) return nullptr;
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

Animation::~Animation() {
    for (SpriteFrame* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& fileName) {
    Texture2D* texture = TextureCache::instance().addImage(fileName);
    if (texture) addSpriteFrameWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (SpriteFrame* f = SpriteFrame::create(texture, rect)) addSpriteFrame(f);
}

// --- Animate

Animate* Animate::create(Animation* animation) {
    return createWithInit(new Animate(), [&](Animate* a) { return a->initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    animation_->retain();
    // Frames or delays changed after this don't alter the action's length. 8 frames of 0.1 s in 2
    // loops run 1.6 s.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    if (animation_) animation_->release();
}

Action* Animate::clone() const { return Animate::create(animation_); }

Action* Animate::reverse() const {
    std::vector<SpriteFrame*> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
    Animation* a = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    if (!a) return nullptr;
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return Animate::create(a);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // Matches no index, so the first update sets a frame even on a restart.
    shownIndex_ = -1;
    // A frame still held from a start without a stop would leak when overwritten below.
    if (originalFrame_) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    if (sprite_ && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite_->displayFrame();
        if (originalFrame_) originalFrame_->retain();
    }
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setDisplayFrame(originalFrame_);
    if (originalFrame_) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    const int n = static_cast<int>(frames.size());
    const unsigned loops = std::max(1u, animation_->getLoops());
    // At t = 1 the phase below would wrap to 0 and end on the first frame, so the end keeps the
    // last one.
    int index = n - 1;
    if (t < 1.0f) {
        // With 4 frames and 2 loops, t = 0.625 gives 1.25 loops, phase 0.25 and index 1.
        const float inLoop = t * static_cast<float>(loops);
        const float phase = inLoop - std::floor(inLoop);
        // A hair of slack so that a step landing on a frame boundary shows the new frame.
        index = std::clamp(static_cast<int>(phase * static_cast<float>(n) + 1e-4f), 0, n - 1);
    }
    if (index == shownIndex_) return;
    shownIndex_ = index;
    sprite_->setDisplayFrame(frames[static_cast<std::size_t>(index)]);
}

} // namespace eng
