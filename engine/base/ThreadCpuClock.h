#pragma once

#include <chrono>
#include <cstdint>

namespace eng {

// The calling thread's CPU time as a chrono clock: what the thread itself
// worked, not how long it took while others (a busy machine, a worker it
// waits for) had the processor.
struct ThreadCpuClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept;
};

} // namespace eng
