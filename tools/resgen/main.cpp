// resgen --out DIR [--only FAMILY[,FAMILY...]] [--jobs N] [--list]
// Draws every registered family into DIR. A FAMILY ending in '*' selects
// every family with that prefix.
#include "core/Registry.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// An empty list selects everything, which is why leaving out --only draws all families. For a
// pattern, only the characters before the '*' are compared: "ui*" accepts "ui_widgets", and a bare
// "*" compares zero characters and so accepts every name.
bool selected(const std::string& family, const std::vector<std::string>& only) {
    if (only.empty()) return true;
    for (const std::string& o : only) {
        if (!o.empty() && o.back() == '*') {
            if (family.compare(0, o.size() - 1, o, 0, o.size() - 1) == 0) return true;
        } else if (family == o) {
            return true;
        }
    }
    return false;
}

int usage() {
    std::fprintf(stderr, "usage: resgen --out DIR [--only FAMILY[,FAMILY...]] [--jobs N] [--list]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::vector<std::string> only;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is forced.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "--only" && i + 1 < argc) {
            std::stringstream ss(argv[++i]);
            for (std::string item; std::getline(ss, item, ',');) only.push_back(item);
        } else if (a == "--jobs" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so "abc", 0 and negative counts all end
            // up as one job.
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (a == "--list") {
            list = true;
        } else {
            return usage();
        }
    }

    std::vector<resgen::Family> todo;
    try {
        for (const resgen::Family& f : resgen::families())
            if (selected(f.name, only)) todo.push_back(f);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "resgen: %s\n", e.what());
        return 1;
    }
    // Listing comes before the --out check, so it needs no directory, and it still honours --only.
    if (list) {
        for (const resgen::Family& f : todo) std::printf("%s\n", f.name.c_str());
        return 0;
    }
    if (outDir.empty()) return usage();
    if (todo.empty()) {
        std::fprintf(stderr, "resgen: no family matches\n");
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    resgen::Output out(outDir);
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker. A worker stops at the first
        // index past the end.
        for (size_t i; (i = next++) < todo.size();) {
            try {
                todo[i].draw(out);
            } catch (const std::exception& e) {
                // A failed family is counted and the worker goes on to the next one. An exception
                // leaving the thread function would terminate the whole program.
                ++failures;
                std::lock_guard<std::mutex> lock(logMutex);
                std::fprintf(stderr, "resgen: family %s failed: %s\n", todo[i].name.c_str(), e.what());
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::min<size_t>(jobs, todo.size()); ++t) threads.emplace_back(worker);
    // The counters and totals below are read only after every worker has finished.
    for (std::thread& t : threads) t.join();

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("resgen: %zu families, %d files, %.1f MB in %.1f s\n", todo.size(), out.filesWritten(),
                out.bytesWritten() / 1e6, secs);
    // Failed drawing exits with 1, while bad arguments exit with 2 through usage().
    return failures ? 1 : 0;
}
