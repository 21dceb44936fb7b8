#pragma once

#include <string>

namespace eng {

// With LS_FILE_LOG=FILE in the environment, every resource the game
// resolves is appended to FILE as "SCENE<tab>NAME", SCENE being the
// scene being built (see ResourceUseScope), else the visible scene's main
// layer, when the name was resolved on the main thread ("-" on a worker).
// The web build's package check reads these to learn which scenes need
// which files. Without the variable it does nothing.
void startResourceUseLog();

// While one lives, the main thread's resolved names count for the scene it
// names: a scene is built while the one before it is still on show.
class ResourceUseScope {
public:
    explicit ResourceUseScope(std::string scene);
    ~ResourceUseScope();
    ResourceUseScope(const ResourceUseScope&) = delete;
    ResourceUseScope& operator=(const ResourceUseScope&) = delete;

private:
    std::string outer_;
};

} // namespace eng
