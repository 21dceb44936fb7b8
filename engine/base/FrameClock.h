#pragma once

#include <chrono>

namespace eng {

// The main thread's own work in one frame, timed on a steady clock: the
// director times update, visit and draw submission. Work inside a frame
// that waits for the GPU or writes files (read-backs, screenshots) runs
// under a Pause, so the figure never includes it.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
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

private:
    void pause();
    void resume();

    Now now_;
    bool inFrame_ = false;
    int pauseDepth_ = 0;
    Clock::time_point frameStart_, pausedAt_;
    Clock::duration paused_{};
    double lastMs_ = 0;
};

} // namespace eng
