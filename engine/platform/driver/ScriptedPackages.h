#pragma once

#include "engine/storage/ResourcePackages.h"

#include <map>
#include <string>

namespace eng {

// The driver's stand-in for the page's package fetching: a script says
// which scenes are coming, fail or arrive; every scene it never names is
// ready. A request for a failed scene starts it coming again, as the
// page's retry does; any other request changes nothing.
class ScriptedPackages : public ResourcePackages::Source {
public:
    void coming(const std::string& scene) { states_[scene] = PackageState::Coming; }
    void fail(const std::string& scene) { states_[scene] = PackageState::Failed; }
    void arrive(const std::string& scene) { states_[scene] = PackageState::Ready; }

    PackageState state(const std::string& scene) override;
    void request(const std::string& scene) override;
    int requests(const std::string& scene) const;

private:
    std::map<std::string, PackageState> states_;
    std::map<std::string, int> requests_;
};

} // namespace eng
