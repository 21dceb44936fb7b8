/*
 * Measures one stretch at a time, either a frame or input between frames. Input time collects in
 * carried_ until endFrame adds it to the frame's own time and clears it. Pauses nest by depth, and
 * only the outermost pair moves the clock.
 */
#include "engine/base/FrameClock.h"

namespace eng {

FrameClock& FrameClock::instance() {
    static FrameClock clock;
    return clock;
}

FrameClock::Clock::duration FrameClock::worked(Clock::time_point end) const {
    Clock::duration d = end - start_ - paused_;
    // A pause still running is not in paused_ yet, so its part up to end comes off here.
    if (pauseDepth_ > 0) d -= end - pausedAt_;
    return d;
}

void FrameClock::beginFrame() {
    // Closes open input first, so that its time is carried into this frame.
    if (open_ == Open::Input) endInput();
    open_ = Open::Frame;
    paused_ = {};
    start_ = now_();
    // A pause begun earlier counts only from this start; otherwise time before the stretch would
    // be subtracted.
    if (pauseDepth_ > 0) pausedAt_ = start_;
}

void FrameClock::endFrame() {
    if (open_ != Open::Frame) return;
    const Clock::duration total = worked(now_()) + carried_;
    lastMs_ = std::chrono::duration<double, std::milli>(total).count();
    carried_ = {};
    open_ = Open::None;
}

bool FrameClock::beginInput() {
    if (open_ != Open::None) return false;
    open_ = Open::Input;
    paused_ = {};
    start_ = now_();
    if (pauseDepth_ > 0) pausedAt_ = start_;
    return true;
}

void FrameClock::endInput() {
    if (open_ != Open::Input) return;
    carried_ += worked(now_());
    open_ = Open::None;
}

void FrameClock::pause() {
    if (pauseDepth_++ == 0 && open_ != Open::None) pausedAt_ = now_();
}

void FrameClock::resume() {
    if (pauseDepth_ == 0) return;
    if (--pauseDepth_ == 0 && open_ != Open::None) paused_ += now_() - pausedAt_;
}

FrameClock::Pause::Pause(FrameClock& clock) : clock_(clock) { clock_.pause(); }
FrameClock::Pause::~Pause() { clock_.resume(); }

FrameClock::Input::Input(FrameClock& clock) : clock_(clock), opened_(clock.beginInput()) {}
FrameClock::Input::~Input() {
    if (opened_) clock_.endInput();
}

} // namespace eng
