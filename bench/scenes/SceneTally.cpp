/*
 * Sorts a run's frames into scene visits and reduces each visit to a few figures. Frames go in
 * through add in the order they were drawn, and the last entry of visits_ is the visit now on
 * screen. The other methods only read what has been gathered.
 */
#include "SceneTally.h"

#include <algorithm>

// Sorts a copy, so the frames keep their order. An even count averages the middle two: 1, 2, 4, 9
// gives 3.
double SceneTally::Visit::medianMs() const {
    if (cpuMs.empty()) return 0;
    std::vector<double> sorted = cpuMs;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t mid = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

double SceneTally::Visit::worstMs() const { return cpuMs.empty() ? 0 : *std::max_element(cpuMs.begin(), cpuMs.end()); }

void SceneTally::add(const std::string& chain, const std::string& name, const void* scene,
                     const eng::FrameSample& frame, std::size_t textureBytes, bool counts) {
    const std::string label = chain + "/" + name;
    // The pointer is compared, not followed. A scene of the same name at another address counts as
    // a new visit.
    const bool same = !visits_.empty() && visits_.back().label == label && visits_.back().scene == scene;
    if (!same) {
        // Back on the scene a pushed one covered: its visit goes on.
        const bool back = visits_.size() >= 2 && visits_[visits_.size() - 2].label == label &&
                          visits_[visits_.size() - 2].scene == scene;
        if (back) {
            // The resumed visit moves to the end, where the next frame looks for it: A, B becomes
            // B, A. Only the entry just before the last is tried, so after A, B, C a return to A
            // opens a new visit.
            Visit resumed = std::move(visits_[visits_.size() - 2]);
            visits_.erase(visits_.end() - 2);
            visits_.push_back(std::move(resumed));
        } else {
            Visit v;
            v.label = label;
            v.scene = scene;
            v.buildMs = frame.cpuMs;
            visits_.push_back(std::move(v));
        }
    }
    Visit& v = visits_.back();
    // An uncounted frame stays out of the median, the worst and the frame count, yet still sets
    // the build time of a new visit and raises the maxima below.
    if (counts) v.cpuMs.push_back(frame.cpuMs);
    v.drawCallsMax = std::max(v.drawCallsMax, frame.drawCalls);
    v.quadsMax = std::max(v.quadsMax, frame.quads);
    v.textureBytesMax = std::max(v.textureBytesMax, textureBytes);
}

std::size_t SceneTally::textureBytesMax() const {
    std::size_t most = 0;
    for (const Visit& v : visits_) most = std::max(most, v.textureBytesMax);
    return most;
}

std::string SceneTally::line(const Visit& v) {
    char text[384];
    // A very long label cuts the line short at the buffer's end instead of overrunning it.
    std::snprintf(text, sizeof text,
                  "scene=%s frames=%zu cpu_ms_median=%.3f cpu_ms_worst=%.3f build_ms=%.3f draw_calls_max=%u "
                  "quads_max=%u textures_mb=%.1f",
                  v.label.c_str(), v.cpuMs.size(), v.medianMs(), v.worstMs(), v.buildMs, v.drawCallsMax, v.quadsMax,
                  static_cast<double>(v.textureBytesMax) / (1024.0 * 1024.0));
    return text;
}
