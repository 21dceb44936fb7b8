/*
 * Deletes GL texture names, spreading the large ones over frames. deleteTexture deletes small ones
 * and the frame's share of large ones at once and queues the rest with their context generation
 * and epoch; deleteQueued works through that queue from the oldest and renews the share.
 */
#include "engine/render/TextureDeletions.h"

#include "engine/render/GLContextPresence.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <vector>

namespace eng::TextureDeletions {

namespace {

struct Queued {
    GLuint name;
    unsigned generation;
    std::size_t bytes;
    unsigned long epoch; // of the frame it was queued in
};

struct State {
    bool deferred = false;
    unsigned long epoch = 0;
    int atOnce = 0; // deleted at once since this frame began
    std::size_t bytes = 0;
    std::vector<Queued> queue; // oldest first
};

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

State& state() {
    static State s;
    return s;
}

void deleteOne(const Queued& q) {
    // A name from a lost context may by now denote another texture in the new one, so it is only
    // dropped.
    if (gl::isContextCurrent() && q.generation == gl::contextGeneration()) glDeleteTextures(1, &q.name);
}

} // namespace

void setDeferred(bool deferred) {
    State& s = state();
    s.deferred = deferred;
    if (deferred) return;
    for (const Queued& q : s.queue) deleteOne(q);
    s.queue.clear();
    s.bytes = 0;
}

void deleteTexture(std::uint32_t name, std::size_t bytes) {
    if (!name) return;
    State& s = state();
    // A 512 x 512 texture at 4 bytes a pixel is exactly 1 << 20 bytes and already counts as large.
    if (!s.deferred || bytes < kLargeBytes) {
        glDeleteTextures(1, &name);
        return;
    }
    // The frame's share goes now: its memory is then free for what the
    // frame goes on to load.
    if (s.atOnce < kAtOnce) {
        ++s.atOnce;
        glDeleteTextures(1, &name);
        return;
    }
    s.queue.push_back({name, gl::contextGeneration(), bytes, s.epoch});
    s.bytes += bytes;
}

void deleteQueued(double budgetMs) {
    State& s = state();
    const unsigned long thisFrame = s.epoch++;
    const auto start = Clock::now();
    std::size_t done = 0;
    while (done < s.queue.size() && s.queue[done].epoch < thisFrame) {
        // Testing done first lets one deletion through even on a budget of 0, so the queue keeps
        // shrinking.
        if (done > 0 && msSince(start) >= budgetMs) break;
        deleteOne(s.queue[done]);
        s.bytes -= s.queue[done].bytes;
        ++done;
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(done));
    s.atOnce = 0;
}

std::size_t queuedBytes() { return state().bytes; }

} // namespace eng::TextureDeletions
