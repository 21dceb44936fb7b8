/*
 * Keeps scripted states and request counts in separate maps, so requests for scenes no script
 * named are counted too.
 */
#include "engine/platform/driver/ScriptedPackages.h"

namespace eng {

PackageState ScriptedPackages::state(const std::string& scene) {
    // Looks up with find because operator[] would insert an entry for the scene.
    auto it = states_.find(scene);
    return it == states_.end() ? PackageState::Ready : it->second;
}

void ScriptedPackages::request(const std::string& scene) {
    ++requests_[scene];
    auto it = states_.find(scene);
    if (it != states_.end() && it->second == PackageState::Failed) it->second = PackageState::Coming;
}

int ScriptedPackages::requests(const std::string& scene) const {
    auto it = requests_.find(scene);
    return it == requests_.end() ? 0 : it->second;
}

} // namespace eng
