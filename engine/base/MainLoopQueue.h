#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work handed to the main loop from any thread (the Java shell calls back
// from its own threads). The director runs everything posted so far at the
// start of the next frame, on the main thread, in the order posted.
class MainLoopQueue {
public:
    static MainLoopQueue& instance();

    void post(std::function<void()> task);
    void runPending();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace eng
