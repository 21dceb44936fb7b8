/*
 * Runs picture-making jobs on a few threads while letting any caller run a job itself. A job goes
 * from Queued through Running to Done, and its own mutex decides who runs it. The queue has a
 * separate mutex, and workers release it before they touch a job. A job can therefore still sit in
 * the queue after someone else has run or cancelled it, and the worker that pops it simply moves
 * on.
 */
#include "engine/image/ImageWorkers.h"

#include <algorithm>

namespace eng {

bool ImageJob::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Done;
}

bool ImageJob::runIfQueued() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (state_ != State::Queued) return false;
    // Set under the lock, so of a worker and a taker arriving together just one runs the work.
    state_ = State::Running;
    std::function<Image()> work = std::move(work_);
    // Unlocked while working, so done() and cancel() do not wait for a whole decode.
    lock.unlock();
    Image made = work ? work() : Image{};
    lock.lock();
    result_ = std::move(made);
    state_ = State::Done;
    finished_.notify_all();
    return true;
}

Image ImageJob::take() {
    if (runIfQueued()) {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::move(result_);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return state_ == State::Done; });
    return std::move(result_);
}

void ImageJob::cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Work already running is not interrupted, and its result is kept.
    if (state_ != State::Queued) return;
    work_ = nullptr;
    state_ = State::Done;
    finished_.notify_all();
}

ImageWorkers& ImageWorkers::instance() {
    static ImageWorkers workers;
    return workers;
}

// A std::thread destroyed while still joinable ends the program, so the workers are joined first.
ImageWorkers::~ImageWorkers() { stop(); }

std::shared_ptr<ImageJob> ImageWorkers::submit(std::function<Image()> work, std::size_t cost) {
    auto job = make(std::move(work));
    enqueue(job, cost);
    return job;
}

std::shared_ptr<ImageJob> ImageWorkers::make(std::function<Image()> work) {
    return std::make_shared<ImageJob>(std::move(work));
}

void ImageWorkers::enqueue(const std::shared_ptr<ImageJob>& job, std::size_t cost) {
    if (kThreads == 0 || !job || job->done()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (threads_.empty()) {
        stopping_ = false;
        for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { this->work(); });
    }
    // Before the first cheaper job: 5 put into 9, 5, 2 lands between the old 5 and the 2.
    const auto after = std::find_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.cost < cost; });
    queue_.insert(after, {cost, job});
    wake_.notify_one();
}

void ImageWorkers::stop() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Swapped out so that a second stop() finds nothing to join.
        threads.swap(threads_);
        wake_.notify_all();
    }
    // Joined outside the lock, which waking workers need before they can see stopping_.
    for (std::thread& t : threads) t.join();
}

void ImageWorkers::work() {
    for (;;) {
        std::shared_ptr<ImageJob> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue, so stopping leaves the queued jobs unrun.
            if (stopping_) return;
            job = std::move(queue_.front().job);
            queue_.pop_front();
        }
        job->runIfQueued();
    }
}

} // namespace eng
