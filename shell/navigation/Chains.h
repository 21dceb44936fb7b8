#pragma once

#include <string>
#include <vector>

// The six drink chains, the one place that says which scene follows which.
// Scenes ask for their successor here (Chains::next), never by a name of
// their own, so a misspelt step cannot leave a child where they are; a test
// checks every name below against the scene registry.
namespace Chains {

struct Chain {
    const char* drink;               // "cola", "coffee", ...
    std::vector<const char*> scenes; // in the order the player meets them
};

const std::vector<Chain>& all();

// The start menu, where every chain starts and every display scene returns.
inline constexpr const char* kStartScene = "StartScene";

// The scene after `scene` in its chain; empty for a chain's last scene and
// for a name that is in no chain. A scene belongs to one chain, except the
// shared display scene, which is last in all of its chains.
std::string next(const std::string& scene);

// The first scene of the drink's chain; empty for an unknown drink.
std::string first(const std::string& drink);

// True for the start menu and every scene in some chain.
bool known(const std::string& scene);

} // namespace Chains
