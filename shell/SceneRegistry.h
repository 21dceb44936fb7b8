#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng { class Scene; }

// Scenes by the class name of their main layer, so that the desktop build
// can open any of them directly (--scene NAME). Each scene registers a
// builder that prepares the shared state a player would have reached it
// with, then calls its scene() factory.
class SceneRegistry {
public:
    using Builder = std::function<eng::Scene*()>;
    static void add(const std::string& name, Builder builder);
    static eng::Scene* build(const std::string& name);
    static bool has(const std::string& name);
    static std::vector<std::string> names();
};

// Registers a builder at start-up: REGISTER_SCENE(StartScene, [] { return StartScene::scene(); })
#define REGISTER_SCENE(NAME, ...) \
    static const bool registered_##NAME = (SceneRegistry::add(#NAME, __VA_ARGS__), true)
