/*
 * Records the first stop signal in a lock-free atomic, which the rest of the program polls and
 * turns into an exit code.
 */
#include "engine/platform/StopSignals.h"

#include <atomic>
#include <csignal>

namespace eng::stopSignals {
namespace {

std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void onStopSignal(int signal) {
    int none = 0;
    // Stores the signal only while the value is still 0, so a later, different signal can't
    // replace the first.
    caught.compare_exchange_strong(none, signal);
}

} // namespace

void install() {
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    // Interrupted reads and writes carry on; the next signal is the default's.
    stop.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

int received() { return caught.load(); }

int exitCode() {
    const int signal = received();
    // SIGTERM is 15, so it gives 143; SIGINT is 2 and gives 130.
    return signal ? 128 + signal : 0;
}

const char* name(int signal) {
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "a signal";
    }
}

} // namespace eng::stopSignals
