/*
 * Maps scene names to the functions that build them, in three separate tables: ordinary, launch
 * and with layers. Code registers a builder under a name, and a later build call looks it up and
 * runs it, giving null when the name is unknown. Only the launch lookup falls back to another
 * table.
 */
#include "shell/SceneRegistry.h"

#include <map>

namespace {
// A function-local static is constructed on first use, so builders can be registered during static
// initialization whatever order the source files are initialized in.
std::map<std::string, SceneRegistry::Builder>& builders() {
    static std::map<std::string, SceneRegistry::Builder> all;
    return all;
}
std::map<std::string, SceneRegistry::Builder>& launchBuilders() {
    static std::map<std::string, SceneRegistry::Builder> all;
    return all;
}
std::map<std::string, SceneRegistry::LayersBuilder>& layersBuilders() {
    static std::map<std::string, SceneRegistry::LayersBuilder> all;
    return all;
}
} // namespace

// Registering a name again replaces its earlier builder.
void SceneRegistry::add(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }

eng::Scene* SceneRegistry::build(const std::string& name) {
    auto it = builders().find(name);
    return it == builders().end() ? nullptr : it->second();
}

void SceneRegistry::addLaunch(const std::string& name, Builder builder) { launchBuilders()[name] = std::move(builder); }

eng::Scene* SceneRegistry::buildForLaunch(const std::string& name) {
    auto it = launchBuilders().find(name);
    return it == launchBuilders().end() ? build(name) : it->second();
}

// Names registered only through addWithLayers are not counted here or in names().
bool SceneRegistry::has(const std::string& name) {
    return builders().count(name) != 0 || launchBuilders().count(name) != 0;
}

std::vector<std::string> SceneRegistry::names() {
    // The map keys merge names found in both tables and put the result in sorted order.
    std::map<std::string, bool> all;
    for (const auto& [name, builder] : builders()) all[name] = true;
    for (const auto& [name, builder] : launchBuilders()) all[name] = true;
    std::vector<std::string> out;
    for (const auto& [name, present] : all) out.push_back(name);
    return out;
}

void SceneRegistry::addWithLayers(const std::string& name, LayersBuilder builder) {
    layersBuilders()[name] = std::move(builder);
}

eng::Scene* SceneRegistry::buildWithLayers(const std::string& name, eng::Node* background, eng::Node* lower,
                                           eng::Node* upper) {
    auto it = layersBuilders().find(name);
    return it == layersBuilders().end() ? nullptr : it->second(background, lower, upper);
}
