/*
 * Gathers per-frame figures and boils them down to one summary and one line of text. CPU times are
 * all kept, since a median needs every value, while draw calls and quads keep just their maximum.
 */
#include "engine/platform/driver/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace eng {

void FrameStatsWindow::add(const FrameSample& sample) {
    cpuMs_.push_back(sample.cpuMs);
    drawCallsMax_ = std::max(drawCallsMax_, sample.drawCalls);
    quadsMax_ = std::max(quadsMax_, sample.quads);
}

FrameStatsSummary FrameStatsWindow::take() {
    FrameStatsSummary s;
    s.frames = cpuMs_.size();
    s.drawCallsMax = drawCallsMax_;
    s.quadsMax = quadsMax_;
    // An empty window leaves the summary's times at 0; mid - 1 and back() need at least one
    // element.
    if (!cpuMs_.empty()) {
        std::sort(cpuMs_.begin(), cpuMs_.end());
        const std::size_t mid = cpuMs_.size() / 2;
        // Sorted times 1, 2, 4, 9 give (2 + 4) / 2 = 3; 1, 2, 9 give 2.
        s.cpuMsMedian = cpuMs_.size() % 2 ? cpuMs_[mid] : (cpuMs_[mid - 1] + cpuMs_[mid]) / 2;
        s.cpuMsWorst = cpuMs_.back();
    }
    *this = {};
    return s;
}

std::string formatStatsLine(const FrameStatsSummary& s) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "stats frames=%zu cpu_ms_median=%.3f cpu_ms_worst=%.3f draw_calls_max=%u quads_max=%u", s.frames,
                  s.cpuMsMedian, s.cpuMsWorst, s.drawCallsMax, s.quadsMax);
    return line;
}

} // namespace eng
