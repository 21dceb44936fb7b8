/*
 * Both reporters take the mutex guarding the sink and the key set, then emit() writes to the sink,
 * or to stderr when none is set.
 */
#include "engine/base/Problems.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace eng {
namespace {
std::mutex g_mutex;
std::function<void(const std::string&)> g_sink;
std::set<std::string> g_reported;

void emit(const std::string& line, std::unique_lock<std::mutex>& lock) {
    // Copied so the lock can be dropped before the call: a sink that reports a problem itself
    // would otherwise deadlock.
    auto sink = g_sink;
    lock.unlock();
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
} // namespace

void reportProblem(const std::string& line) {
    std::unique_lock lock(g_mutex);
    emit(line, lock);
}

void reportProblemOnce(const std::string& key, const std::string& line) {
    std::unique_lock lock(g_mutex);
    if (!g_reported.insert(key).second) return;
    emit(line, lock);
}

void setProblemSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
    g_reported.clear();
}

} // namespace eng
