/*
 * Appends a line to a log for each resource name that FileUtils resolves, tagged with the scene it
 * was resolved for. Scope objects keep the name of the scene under construction in one global
 * string, and the observer installed at launch reads it.
 */
#include "engine/platform/ResourceUseLog.h"

#include "engine/platform/RunnerStage.h"
#include "engine/storage/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace eng {
namespace {
std::string building; // main thread only
} // namespace

// The old name is moved into outer_ before building is overwritten, so nested scopes restore each
// other in reverse order.
ResourceUseScope::ResourceUseScope(std::string scene) : outer_(std::move(building)) { building = std::move(scene); }

ResourceUseScope::~ResourceUseScope() { building = std::move(outer_); }

void startResourceUseLog() {
    const char* file = std::getenv("LS_FILE_LOG");
    if (!file || !*file) return;
    std::FILE* raw = std::fopen(file, "a");
    if (!raw) {
        std::fprintf(stderr, "LS_FILE_LOG: cannot open %s\n", file);
        return;
    }
    struct Log {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> out{nullptr, &std::fclose};
        std::mutex mutex;
        std::thread::id main = std::this_thread::get_id();
    };
    auto log = std::make_shared<Log>();
    log->out.reset(raw);
    // The lambda's shared pointer keeps the file open for as long as the observer exists.
    FileUtils::instance().setResolveObserver([log](const std::string& name) {
        // The scene graph is the main thread's to read.
        std::string scene = "-";
        if (std::this_thread::get_id() == log->main) scene = building.empty() ? mainLayerName() : building;
        // Workers resolve names too; the lock keeps each line and its flush together.
        std::lock_guard lock(log->mutex);
        std::fprintf(log->out.get(), "%s\t%s\n", scene.empty() ? "-" : scene.c_str(), name.c_str());
        std::fflush(log->out.get());
    });
}

} // namespace eng
