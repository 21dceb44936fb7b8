/*
 * Changes a node's position, scale, rotation, opacity or colour over a span of time. Most actions
 * read the node's current value in startWithTarget, and update(t) then works out the value for t
 * from that start instead of adding to the last frame's. Frame rate therefore doesn't affect where
 * they end, but changes made to the same property meanwhile are overwritten. update() does nothing
 * once target_ is null.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

namespace {
// Shared body of the create functions. setup runs only after the duration is accepted; it is a
// lambda written inside the class's own create, which is why it may set protected fields.
template <class T, class Setup>
T* make(float duration, Setup setup) {
    return createWithInit(new T(), [&](T* a) {
        if (!a->initWithDuration(duration)) return false;
        setup(a);
        return true;
    });
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
} // namespace

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return make<MoveTo>(duration, [&](MoveTo* a) { a->end_ = position; });
}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // Worked out at start, not in create, since it depends on where the node is by then. From x =
    // 10 to x = 30 the delta is 20, and t = 0.5 gives 20.
    delta_ = end_ - start_;
}
void MoveTo::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return make<MoveBy>(duration, [&](MoveBy* a) { a->delta_ = delta; });
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return make<JumpBy>(duration, [&](JumpBy* a) {
        a->delta_ = delta;
        a->height_ = height;
        // At least one jump, or the height would never show.
        a->jumps_ = jumps < 1 ? 1 : jumps;
    });
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // frac is the progress within the current jump. With 2 jumps and a height of 50, t = 0.25
    // gives frac 0.5 and the peak, 50 * 4 * 0.25 = 50; t = 0.5 gives frac 0, back on the base
    // line.
    float frac = std::fmod(t * jumps_, 1.0f);
    // The end lands exactly on delta_, with no trace of a further arc.
    if (t >= 1.0f) frac = 0;
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    target_->setPosition(start_ + Vec2(delta_.x * t, y));
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return make<JumpTo>(duration, [&](JumpTo* a) {
        a->end_ = position;
        a->height_ = height;
        a->jumps_ = jumps < 1 ? 1 : jumps;
    });
}
void JumpTo::startWithTarget(Node* target) {
    // Must run first: it sets start_, which the delta needs.
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return make<ScaleTo>(duration, [&](ScaleTo* a) {
        a->endX_ = sx;
        a->endY_ = sy;
    });
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    return make<ScaleBy>(duration, [&](ScaleBy* a) {
        a->byX_ = sx;
        a->byY_ = sy;
    });
}
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factors apply to the scale found at start, so 2 scaled by 1.5 ends at 3.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return make<RotateTo>(duration, [&](RotateTo* a) { a->end_ = degrees; });
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The shorter way round.
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = end_ - start_;
    // From 350 to 10 the difference is -340, which becomes 20. The node then ends at 370, the same
    // heading as 10.
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return make<RotateBy>(duration, [&](RotateBy* a) { a->by_ = degrees; });
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    // No wrapping here: 720 degrees makes two full turns.
    if (target_) target_->setRotation(start_ + by_ * t);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return make<FadeTo>(duration, [&](FadeTo* a) { a->to_ = opacity; });
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}
void FadeTo::update(float t) {
    // Rounds to the nearest step instead of cutting off: halfway from 0 to 255 is 127.5, which
    // gives 128.
    if (target_) target_->setOpacity(static_cast<std::uint8_t>(std::lround(lerp(from_, to_, t))));
}

FadeIn* FadeIn::create(float duration) {
    return make<FadeIn>(duration, [](FadeIn*) {});
}
void FadeIn::update(float t) {
    // Starts from 0 without reading the node, so no startWithTarget override is needed.
    if (target_) target_->setOpacity(static_cast<std::uint8_t>(std::lround(255 * t)));
}

FadeOut* FadeOut::create(float duration) {
    return make<FadeOut>(duration, [](FadeOut*) {});
}
void FadeOut::update(float t) {
    if (target_) target_->setOpacity(static_cast<std::uint8_t>(std::lround(255 * (1 - t))));
}

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return make<TintTo>(duration, [&](TintTo* a) { a->to_ = Color3B{r, g, b}; });
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(float t) {
    if (!target_) return;
    // The channels are blended separately and as floats, so a falling one works too: 200 to 100
    // gives 150 at t = 0.5.
    auto ch = [&](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(lerp(a, b, t))); };
    target_->setColor(Color3B{ch(from_.r, to_.r), ch(from_.g, to_.g), ch(from_.b, to_.b)});
}

DelayTime* DelayTime::create(float duration) {
    return make<DelayTime>(duration, [](DelayTime*) {});
}

} // namespace eng
