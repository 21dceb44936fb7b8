/*
 * Sends each line to the installed sink, or to standard output when there is none.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;
std::function<void(const std::string&)>& sink() {
    // Built on first use, so logging during static initialisation finds a constructed sink.
    static std::function<void(const std::string&)> s;
    return s;
}
} // namespace

void log(const std::string& line) {
    std::function<void(const std::string&)> s;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Copied under the lock and called outside it, so a sink may itself log or replace the
        // sink without deadlock.
        s = sink();
    }
    if (s) {
        s(line);
        return;
    }
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setLogSink(std::function<void(const std::string&)> s) {
    std::lock_guard<std::mutex> lock(g_mutex);
    sink() = std::move(s);
}

} // namespace eng
