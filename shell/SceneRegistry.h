#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
class Scene;
} // namespace eng

// Scenes by the class name of their main layer. The chains go from scene
// to scene by name through build(), so a chain runs as far as its scenes
// exist. The desktop build can also open any scene directly (--scene NAME):
// a scene that needs what earlier scenes would have left in the shared
// state registers a launch builder that prepares it first; the chains
// never run those, so they cannot overwrite the player's choices.
class SceneRegistry {
public:
    using Builder = std::function<eng::Scene*()>;
    static void add(const std::string& name, Builder builder);
    static eng::Scene* build(const std::string& name);
    static void addLaunch(const std::string& name, Builder builder);
    // The launch builder when there is one, else the plain one.
    static eng::Scene* buildForLaunch(const std::string& name);
    static bool has(const std::string& name);
    static std::vector<std::string> names();

    // Scenes that take over a decoration scene's background layer and its
    // lower and upper decoration layers, so that a scene can hand them on
    // to one that is built elsewhere. Null when the name is not there.
    using LayersBuilder = std::function<eng::Scene*(eng::Node* background, eng::Node* lower, eng::Node* upper)>;
    static void addWithLayers(const std::string& name, LayersBuilder builder);
    static eng::Scene* buildWithLayers(const std::string& name, eng::Node* background, eng::Node* lower,
                                       eng::Node* upper);
};

// Registers a builder at start-up: REGISTER_SCENE(StartScene, [] { return StartScene::scene(); })
#define REGISTER_SCENE(NAME, ...) static const bool registered_##NAME = (SceneRegistry::add(#NAME, __VA_ARGS__), true)

// REGISTER_SCENE_LAUNCH(CA_SelectSuctionTubesScene, [] { prepare the glass...; return scene(...); })
#define REGISTER_SCENE_LAUNCH(NAME, ...)                                                                               \
    static const bool registeredLaunch_##NAME = (SceneRegistry::addLaunch(#NAME, __VA_ARGS__), true)

// REGISTER_SCENE_WITH_LAYERS(UnionDisplayScene, [](Node* bg, Node* lower, Node* upper) { ... })
#define REGISTER_SCENE_WITH_LAYERS(NAME, ...)                                                                          \
    static const bool registeredWithLayers_##NAME = (SceneRegistry::addWithLayers(#NAME, __VA_ARGS__), true)
