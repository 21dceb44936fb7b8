#include "engine/base/ThreadCpuClock.h"

#include <ctime>

namespace eng {

ThreadCpuClock::time_point ThreadCpuClock::now() noexcept {
#if defined(__EMSCRIPTEN__)
    // A page has no CPU clock of its own thread (Emscripten's reads zero);
    // the page's one thread does nothing but the game, so its wall clock
    // is the nearest measure.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return time_point(std::chrono::duration_cast<duration>(since));
#else
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
#endif
}

} // namespace eng
