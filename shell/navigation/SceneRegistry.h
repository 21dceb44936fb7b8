#pragma once

#include "shell/navigation/HandOver.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

// Scenes by the class name of their main layer. The chains go from scene
// to scene by name through build(), so a chain runs as far as its scenes
// exist; the order of the chains is the table in Chains.h. The desktop
// build can also open any scene directly (--scene NAME): a scene that needs
// what earlier scenes would have left in the shared state has a launch
// builder (in fixtures/) that prepares it first; the chains never run
// those, so they cannot overwrite the player's choices.
class SceneRegistry {
public:
    using Builder = std::function<eng::Scene*(const HandOver&)>;
    static void add(const std::string& name, Builder builder);
    // Puts `builder` in the name's place (an empty one unregisters it) and
    // returns the one it replaces, empty when there was none; for a test
    // that watches a chain step and puts the real builder back afterwards.
    static Builder swap(const std::string& name, Builder builder);
    // Null when the name is not registered (and a line says so once).
    static eng::Scene* build(const std::string& name, const HandOver& handOver = {});
    using LaunchBuilder = std::function<eng::Scene*()>;
    static void addLaunch(const std::string& name, LaunchBuilder builder);
    // The launch builder when there is one, else the plain one.
    static eng::Scene* buildForLaunch(const std::string& name);
    static bool has(const std::string& name);
    static std::vector<std::string> names();
};

// Registers a builder at start-up:
//   REGISTER_SCENE(StartScene, [](const HandOver&) { return StartScene::scene(); })
//   REGISTER_SCENE(UnionDisplayScene, [](const HandOver& h) { return scene(h.background, h.lower, h.upper); })
#define REGISTER_SCENE(NAME, ...) static const bool registered_##NAME = (SceneRegistry::add(#NAME, __VA_ARGS__), true)

// REGISTER_SCENE_LAUNCH(CA_SelectSuctionTubesScene, [] { prepare the glass...; return scene(...); })
#define REGISTER_SCENE_LAUNCH(NAME, ...)                                                                               \
    static const bool registeredLaunch_##NAME = (SceneRegistry::addLaunch(#NAME, __VA_ARGS__), true)
