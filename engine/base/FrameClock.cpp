#include "engine/base/FrameClock.h"

namespace eng {

FrameClock& FrameClock::instance() {
    static FrameClock clock;
    return clock;
}

void FrameClock::beginFrame() {
    inFrame_ = true;
    paused_ = {};
    frameStart_ = now_();
    if (pauseDepth_ > 0) pausedAt_ = frameStart_;
}

void FrameClock::endFrame() {
    if (!inFrame_) return;
    const Clock::time_point end = now_();
    Clock::duration worked = end - frameStart_ - paused_;
    if (pauseDepth_ > 0) worked -= end - pausedAt_;
    lastMs_ = std::chrono::duration<double, std::milli>(worked).count();
    inFrame_ = false;
}

void FrameClock::pause() {
    if (pauseDepth_++ == 0 && inFrame_) pausedAt_ = now_();
}

void FrameClock::resume() {
    if (pauseDepth_ == 0) return;
    if (--pauseDepth_ == 0 && inFrame_) paused_ += now_() - pausedAt_;
}

FrameClock::Pause::Pause(FrameClock& clock) : clock_(clock) { clock_.pause(); }
FrameClock::Pause::~Pause() { clock_.resume(); }

} // namespace eng
