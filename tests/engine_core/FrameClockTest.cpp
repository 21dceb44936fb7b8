#include "engine/base/FrameClock.h"

#include <gtest/gtest.h>

#include <thread>

using eng::FrameClock;
using namespace std::chrono_literals;

namespace {

// A clock the test moves by hand.
FrameClock::Clock::time_point g_now;
FrameClock::Clock::time_point fakeNow() { return g_now; }
void advance(std::chrono::microseconds d) { g_now += d; }

} // namespace

TEST(FrameClock, PausedStretchesAreLeftOutOfTheFrame) {
    FrameClock clock(&fakeNow);
    clock.beginFrame();
    advance(2000us);
    {
        FrameClock::Pause readBack(clock);
        advance(30000us);
        {
            FrameClock::Pause nested(clock);
            advance(5000us);
        }
        advance(1000us);
    }
    advance(500us);
    clock.endFrame();
    EXPECT_DOUBLE_EQ(clock.lastFrameMilliseconds(), 2.5);
}

TEST(FrameClock, PausesAcrossTheFrameEdgesCountOnlyTheirPartInside) {
    FrameClock clock(&fakeNow);
    {
        FrameClock::Pause early(clock); // begun between frames
        advance(10000us);
        clock.beginFrame();
        advance(4000us);
    }
    advance(1000us);
    FrameClock::Pause late(clock);
    advance(7000us);
    clock.endFrame(); // still paused
    EXPECT_DOUBLE_EQ(clock.lastFrameMilliseconds(), 1.0);

    advance(3000us);
    clock.endFrame(); // no frame open: the last figure stays
    EXPECT_DOUBLE_EQ(clock.lastFrameMilliseconds(), 1.0);
}

// A tap whose callback builds the next scene runs between two frames; the
// frame after it is the one the player waits for, so it carries that work.
TEST(FrameClock, InputBetweenFramesCountsTowardsTheNextFrameOnly) {
    FrameClock clock(&fakeNow);
    {
        FrameClock::Input tap(clock);
        advance(3000us);
        {
            FrameClock::Pause shot(clock);
            advance(20000us);
        }
        {
            FrameClock::Input nested(clock); // already counted
            advance(1000us);
        }
    }
    advance(50000us); // idle between frames
    {
        FrameClock::Input release(clock);
        advance(2000us);
    }
    clock.beginFrame();
    advance(1500us);
    {
        FrameClock::Input insideTheFrame(clock);
        advance(500us);
    }
    clock.endFrame();
    EXPECT_DOUBLE_EQ(clock.lastFrameMilliseconds(), 8.0);

    clock.beginFrame();
    advance(1000us);
    clock.endFrame();
    EXPECT_DOUBLE_EQ(clock.lastFrameMilliseconds(), 1.0);
}

// Frames are timed on the thread's CPU clock: time the thread spends
// asleep or waiting is not work.
TEST(ThreadCpuClock, SleepingIsNotWork) {
    const auto before = eng::ThreadCpuClock::now();
    std::this_thread::sleep_for(30ms);
    const auto slept = eng::ThreadCpuClock::now() - before;
    EXPECT_LT(slept, 10ms);
    const auto start = eng::ThreadCpuClock::now();
    volatile unsigned spin = 0;
    while (eng::ThreadCpuClock::now() - start < 2ms) spin = spin + 1;
    EXPECT_GE(eng::ThreadCpuClock::now() - start, 2ms);
}
