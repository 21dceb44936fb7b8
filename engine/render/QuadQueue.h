#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class ShaderProgram;

// The quads a renderer has been given and not yet sent, in runs of one
// draw state (texture, shader, blend function): one draw call a run.
//
// A quad goes to the last run of its state when it overlaps nothing queued
// after that run, and starts a new run at the end otherwise. Where two
// quads cover no pixel in common the order they are drawn in changes no
// pixel, so a grid whose cells each show a frame and a picture (frame,
// picture, frame, picture, ...) goes out as one run of frames and one of
// pictures, not one a cell, and looks just the same. Overlap is judged
// on the quads' bounding boxes, edges touching counting as overlap.
//
// Everything queued shares the target, the clipping and the projection:
// the renderer sends the queue before it changes any of them.
class QuadQueue {
public:
    struct State {
        std::uint32_t texture = 0; // GL name
        const ShaderProgram* shader = nullptr;
        BlendFunc blend;
        bool operator==(const State& o) const { return texture == o.texture && shader == o.shader && blend == o.blend; }
        bool operator!=(const State& o) const { return !(*this == o); }
    };
    struct Run {
        State state;
        bool untinted = true; // every vertex opaque white
        std::vector<Vertex> vertices;
        std::size_t quads() const { return vertices.size() / 4; }
    };

    // 16-bit indices address at most 65536 vertices a draw call.
    static constexpr std::size_t kMaxQuadsPerRun = 16384;
    // How far back a quad looks for a run to join: runs passed, and quads
    // of those runs tested against it. Past either it starts a new run, so
    // a frame's cost stays linear in its quads.
    static constexpr std::size_t kMaxRunsPassed = 64;
    static constexpr std::size_t kMaxQuadsTested = 512;

    // Queues the quads, in order among themselves, with that state; their
    // texture coordinates are multiplied by (su, sv) on the way in.
    void add(const State& state, const Quad* quads, std::size_t count, float su = 1, float sv = 1);
    bool empty() const { return count_ == 0; }
    std::size_t runCount() const { return count_; }
    const Run& run(std::size_t i) const { return runs_[i]; }
    std::size_t vertexCount() const;
    // Whether a queued run draws with that texture.
    bool uses(std::uint32_t texture) const;
    // Empties the queue, keeping its storage for the next frame.
    void clear();

private:
    // The run the quads join, made at the end when none can take them.
    Run& runFor(const State& state, const Quad* quads, std::size_t count);

    std::vector<Run> runs_; // the first count_ are queued; the rest keep their storage
    std::size_t count_ = 0;
};

} // namespace eng
