#pragma once

#include "engine/base/ThreadCpuClock.h"

#include <chrono>

namespace eng {

// The main thread's own work in one frame, timed on its CPU clock (other
// processes of a busy machine do not count; neither does waiting): the
// director times update, visit and draw submission. Work inside a frame
// that waits for the GPU or writes files (read-backs, screenshots), or
// that is the GPU's own (a software rasteriser drawing a render target's
// pass as it ends), runs under a Pause, so the figure never includes it.
//
// Input handled between two frames (a tap whose callback builds the next
// scene) runs under an Input scope and counts towards the frame after it:
// that frame is the one the player waits for.
class FrameClock {
public:
    using Clock = ThreadCpuClock;
    using Now = Clock::time_point (*)();

    static FrameClock& instance();
    explicit FrameClock(Now now = &Clock::now) : now_(now) {}

    void beginFrame();
    void endFrame();
    // The last whole frame's time, paused stretches left out.
    double lastFrameMilliseconds() const { return lastMs_; }

    // While one lives, the clock stands still (nested ones too).
    class Pause {
    public:
        explicit Pause(FrameClock& clock = instance());
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        FrameClock& clock_;
    };

    // Input dispatched outside a frame; inside one (or nested) it is
    // already counted and the scope does nothing.
    class Input {
    public:
        explicit Input(FrameClock& clock = instance());
        ~Input();
        Input(const Input&) = delete;
        Input& operator=(const Input&) = delete;

    private:
        FrameClock& clock_;
        bool opened_;
    };

private:
    enum class Open { None, Input, Frame };
    void pause();
    void resume();
    bool beginInput();
    void endInput();
    // The open stretch's time so far, paused parts left out.
    Clock::duration worked(Clock::time_point end) const;

    Now now_;
    Open open_ = Open::None;
    int pauseDepth_ = 0;
    Clock::time_point start_, pausedAt_;
    Clock::duration paused_{};
    Clock::duration carried_{}; // input handled since the last frame
    double lastMs_ = 0;
};

} // namespace eng
