#pragma once

#include "engine/platform/driver/FrameStats.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The frames of a run, by scene visit: a visit starts on the first frame a
// scene is the one shown (the frame it is built and first drawn on) and
// lasts while it stays shown. Coming back to the scene under a pushed one
// (the studio over a display) goes on with the visit it left.
class SceneTally {
public:
    struct Visit {
        std::string label; // "cola/CA_GlassSelectScene"
        const void* scene = nullptr;
        std::vector<double> cpuMs;
        double buildMs = 0;
        unsigned drawCallsMax = 0, quadsMax = 0;
        std::size_t textureBytesMax = 0;
        double medianMs() const;
        double worstMs() const;
    };

    // One drawn frame: which scene it showed (name and identity), its figures
    // and the texture memory alive after it. `chain` labels a new visit. A
    // frame that does not count (the launch: start-up has its own budget)
    // gives a visit its build time and nothing else.
    void add(const std::string& chain, const std::string& name, const void* scene, const eng::FrameSample& frame,
             std::size_t textureBytes, bool counts = true);
    const std::vector<Visit>& visits() const { return visits_; }
    std::size_t textureBytesMax() const;

    // "scene=NAME frames=N cpu_ms_median=X cpu_ms_worst=Y build_ms=B draw_calls_max=D quads_max=Q textures_mb=T"
    static std::string line(const Visit& v);

private:
    std::vector<Visit> visits_;
};
