#include "shell/navigation/SceneRegistry.h"

#include "engine/base/Problems.h"
#include "engine/director/Director.h"
#include "engine/platform/ResourceUseLog.h"
#include "engine/storage/ResourcePackages.h"
#include "shell/navigation/PackageWaitScene.h"

#include <cstdio>
#include <map>
#include <set>

namespace {
std::map<std::string, SceneRegistry::Builder>& builders() {
    static std::map<std::string, SceneRegistry::Builder> all;
    return all;
}
std::map<std::string, SceneRegistry::LaunchBuilder>& launchBuilders() {
    static std::map<std::string, SceneRegistry::LaunchBuilder> all;
    return all;
}
} // namespace

void SceneRegistry::add(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }

SceneRegistry::Builder SceneRegistry::swap(const std::string& name, Builder builder) {
    Builder previous;
    auto it = builders().find(name);
    if (it != builders().end()) {
        previous = std::move(it->second);
        builders().erase(it);
    }
    if (builder) builders()[name] = std::move(builder);
    return previous;
}

eng::Scene* SceneRegistry::build(const std::string& name, const HandOver& handOver) {
    auto it = builders().find(name);
    if (it != builders().end()) {
        // A button pressed twice between two frames, or two at once, must
        // lead on once; a second build in one frame says one did not.
        static unsigned long long lastFrame = ~0ULL;
        static std::string lastName;
        const unsigned long long frame = eng::Director::instance().frameCount();
        if (frame == lastFrame) eng::reportProblem("two scenes built in one frame: " + lastName + " and then " + name);
        lastFrame = frame;
        lastName = name;
        // Files still on their way: a waiting scene stands in and builds
        // this one once they are here.
        auto& packages = eng::ResourcePackages::instance();
        if (packages.state(name) != eng::PackageState::Ready) {
            packages.request(name);
            // Its pictures are its own, not the awaited scene's: they must be in core.
            eng::ResourceUseScope waiting("PackageWaitScene");
            return PackageWaitScene::scene(name, handOver);
        }
        eng::ResourceUseScope building(name);
        return it->second(handOver);
    }
    // A chain step that is not built yet leaves the player where they are;
    // say so once, so that a missing scene is never silent.
    static std::set<std::string> reported;
    if (reported.insert(name).second) std::fprintf(stderr, "scene %s is not registered\n", name.c_str());
    return nullptr;
}

void SceneRegistry::addLaunch(const std::string& name, LaunchBuilder builder) {
    launchBuilders()[name] = std::move(builder);
}

eng::Scene* SceneRegistry::buildForLaunch(const std::string& name) {
    auto it = launchBuilders().find(name);
    if (it == launchBuilders().end()) return build(name);
    eng::ResourceUseScope building(name);
    return it->second();
}

bool SceneRegistry::has(const std::string& name) {
    return builders().count(name) != 0 || launchBuilders().count(name) != 0;
}

std::vector<std::string> SceneRegistry::names() {
    std::set<std::string> all;
    for (const auto& entry : builders()) all.insert(entry.first);
    for (const auto& entry : launchBuilders()) all.insert(entry.first);
    return {all.begin(), all.end()};
}
