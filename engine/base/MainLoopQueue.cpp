/*
 * Collects tasks under a mutex and runs them in batches.
 */
#include "engine/base/MainLoopQueue.h"

namespace eng {

MainLoopQueue& MainLoopQueue::instance() {
    static MainLoopQueue queue;
    return queue;
}

void MainLoopQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainLoopQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole batch lets tasks run unlocked, so a task may post another; that one
        // waits for the next runPending call.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

std::size_t MainLoopQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

} // namespace eng
