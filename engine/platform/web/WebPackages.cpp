#include "engine/platform/web/WebPackages.h"

#include <emscripten.h>

namespace {

// 0 ready, 1 coming, 2 failed. A loader that throws has failed for this
// scene: the player then sees the retry rather than a scene without its
// pictures.
EM_JS(int, ls_packages_state, (const char* scene), {
    var packages = Module.littleSipsPackages;
    if (!packages || typeof packages.state != 'function') return 0;
    try {
        var s = packages.state(UTF8ToString(scene));
        return s == 1 || s == 2 ? s : 0;
    } catch (e) {
        console.error('littleSipsPackages.state: ' + e);
        return 2;
    }
});

EM_JS(void, ls_packages_request, (const char* scene), {
    var packages = Module.littleSipsPackages;
    if (!packages || typeof packages.request != 'function') return;
    try {
        packages.request(UTF8ToString(scene));
    } catch (e) {
        console.error('littleSipsPackages.request: ' + e);
    }
});

class PagePackages : public eng::ResourcePackages::Source {
public:
    eng::PackageState state(const std::string& scene) override {
        switch (ls_packages_state(scene.c_str())) {
        case 1: return eng::PackageState::Coming;
        case 2: return eng::PackageState::Failed;
        default: return eng::PackageState::Ready;
        }
    }
    void request(const std::string& scene) override { ls_packages_request(scene.c_str()); }
};

} // namespace

namespace eng::web {

std::unique_ptr<ResourcePackages::Source> pagePackages() { return std::make_unique<PagePackages>(); }

} // namespace eng::web
