#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// The figures of one frame: its CPU time (FrameClock) and what it drew.
struct FrameSample {
    double cpuMs = 0;
    unsigned drawCalls = 0;
    unsigned quads = 0;
};

struct FrameStatsSummary {
    std::size_t frames = 0;
    double cpuMsMedian = 0;
    double cpuMsWorst = 0;
    unsigned drawCallsMax = 0;
    unsigned quadsMax = 0;
};

// Frames collected between two looks at them (the driver's `stats`).
class FrameStatsWindow {
public:
    void add(const FrameSample& sample);
    // The frames since the last take, or since the start; then starts afresh.
    FrameStatsSummary take();

private:
    std::vector<double> cpuMs_;
    unsigned drawCallsMax_ = 0;
    unsigned quadsMax_ = 0;
};

// "stats frames=N cpu_ms_median=X cpu_ms_worst=Y draw_calls_max=D quads_max=Q"
std::string formatStatsLine(const FrameStatsSummary& summary);

} // namespace eng
