/*
 * Gathers quads into runs that share a draw state, to keep draw calls few. Adding splits the input
 * into chunks that fit one run, finds or starts a run for each, then copies the vertices in. Only
 * the first count_ entries of runs_ are live; those behind them are kept for their storage.
 */
#include "engine/render/QuadQueue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

bool isUntinted(const Vertex* v, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Color4B c = v[i].color;
        // The AND of the four channels is 255 only when each is 255; a single 254 clears a bit.
        if ((c.r & c.g & c.b & c.a) != 255) return false;
    }
    return true;
}

} // namespace

QuadQueue::Run& QuadQueue::runFor(const State& state, const Quad* quads, std::size_t count) {
    if (count_ > 0) {
        Run& last = runs_[count_ - 1];
        // The common case, a run of one texture: no overlap to test.
        if (last.state == state) {
            if (last.quads() + count <= kMaxQuadsPerRun) return last;
        } else {
            const QuadBox box = QuadBox::of(quads, count);
            std::size_t tested = 0;
            // Walks back from the run before the last. With three runs, the first step tests the
            // quads of run 2 and then offers run 1 as candidate.
            for (std::size_t i = count_ - 1, passed = 0; i-- > 0 && passed < kMaxRunsPassed; ++passed) {
                // Run i + 1 is passed: nothing of it may lie under the new quads.
                const Run& later = runs_[i + 1];
                // Counted before testing, so a run of 513 quads ends the search without one
                // overlap test.
                tested += later.quads();
                if (tested > kMaxQuadsTested) break;
                bool clear = true;
                for (std::size_t q = 0; q < later.quads() && clear; ++q)
                    clear = !QuadBox::of(&later.vertices[q * 4], 4).overlaps(box);
                if (!clear) break;
                Run& candidate = runs_[i];
                if (candidate.state == state) {
                    if (candidate.quads() + count <= kMaxQuadsPerRun) return candidate;
                    break;
                }
            }
        }
    }
    if (count_ == runs_.size()) runs_.emplace_back();
    Run& fresh = runs_[count_++];
    fresh.state = state;
    fresh.untinted = true;
    fresh.vertices.clear();
    return fresh;
}

void QuadQueue::add(const State& state, const Quad* quads, std::size_t count, float su, float sv) {
    const bool scaled = su != 1 || sv != 1;
    while (count > 0) {
        // 40000 quads go in as chunks of 16384, 16384 and 7232.
        const std::size_t n = std::min(count, kMaxQuadsPerRun);
        Run& run = runFor(state, quads, n);
        const auto* first = &quads->bl;
        // Once false it stays false until the slot is started afresh, so later quads skip the
        // scan.
        if (run.untinted) run.untinted = isUntinted(first, n * 4);
        const std::size_t from = run.vertices.size();
        run.vertices.insert(run.vertices.end(), first, first + n * 4);
        if (scaled)
            for (std::size_t i = from; i < run.vertices.size(); ++i) {
                // Starts at from: vertices queued earlier were already scaled when they came in.
                run.vertices[i].u *= su;
                run.vertices[i].v *= sv;
            }
        quads += n;
        count -= n;
    }
}

std::size_t QuadQueue::vertexCount() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count_; ++i) n += runs_[i].vertices.size();
    return n;
}

bool QuadQueue::uses(std::uint32_t texture) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (runs_[i].state.texture == texture) return true;
    return false;
}

void QuadQueue::clear() {
    for (std::size_t i = 0; i < count_; ++i) runs_[i].vertices.clear();
    count_ = 0;
}

} // namespace eng
