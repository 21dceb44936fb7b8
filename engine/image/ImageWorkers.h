#pragma once

#include "engine/image/Image.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// Work that makes a picture (decoding a file, composing an atlas page),
// queued for the worker threads. Whoever needs the result first takes it:
// waiting for a worker that has begun, or doing the work itself when none
// has, so a result is never late by more than the work itself.
class ImageJob {
public:
    explicit ImageJob(std::function<Image()> work) : work_(std::move(work)) {}
    // Finished: take() returns at once.
    bool done() const;
    // The result, once (an empty image after that or after cancel()).
    Image take();
    // Nobody wants the result: a job not yet begun never runs.
    void cancel();
    // Runs the work here unless someone has begun it; false then.
    bool runIfQueued();

private:
    enum class State { Queued, Running, Done };
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::Queued;
    std::function<Image()> work_;
    Image result_;
};

// A fixed number of worker threads (the same on every machine, so that
// the main thread's share of the work does not depend on its size: three,
// which a phone of four cores runs beside the main thread),
// started on first use and joined at exit. A browser build without
// threads has none: every job then runs when its result is first taken.
class ImageWorkers {
public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr int kThreads = 0;
#else
    static constexpr int kThreads = 3;
#endif
    static ImageWorkers& instance();
    ~ImageWorkers();

    // The costliest queued work is begun first (cost: the pixels it makes;
    // equal costs in the order given). A scene asks for its pictures as it
    // is built, the large backdrop often last: begun at once on a worker,
    // it is decoding while the rest are, instead of being left queued for
    // the first frame to decode on the main thread.
    std::shared_ptr<ImageJob> submit(std::function<Image()> work, std::size_t cost = 0);
    // A job made now and queued later by enqueue, or never: whoever takes
    // it first runs it.
    static std::shared_ptr<ImageJob> make(std::function<Image()> work);
    // Queues a job of make's; one already done (taken or cancelled) is left out.
    void enqueue(const std::shared_ptr<ImageJob>& job, std::size_t cost = 0);
    // Joins the workers once their current jobs end; jobs still queued are
    // left to whoever takes them. Later submissions start them again.
    void stop();

private:
    ImageWorkers() = default;
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    struct Queued {
        std::size_t cost;
        std::shared_ptr<ImageJob> job;
    };
    std::deque<Queued> queue_; // costliest first
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

} // namespace eng
