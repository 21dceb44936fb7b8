#include "engine/base/ThreadCpuClock.h"

#include <ctime>

namespace eng {

ThreadCpuClock::time_point ThreadCpuClock::now() noexcept {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
}

} // namespace eng
