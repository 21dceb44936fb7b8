#include "shell/SceneRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

// The chains go from scene to scene through build(); only a direct open
// may run the launch builder that fills in the shared state, or a chain
// would overwrite what the player chose.
TEST(SceneRegistry, ChainsNeverRunTheLaunchPreparation) {
    std::vector<std::string> calls;
    SceneRegistry::add("RegistryProbeScene", [&] {
        calls.push_back("plain");
        return nullptr;
    });
    SceneRegistry::addLaunch("RegistryProbeScene", [&] {
        calls.push_back("launch");
        return nullptr;
    });
    SceneRegistry::addLaunch("RegistryLaunchOnly", [&] {
        calls.push_back("launch-only");
        return nullptr;
    });

    SceneRegistry::build("RegistryProbeScene");
    SceneRegistry::buildForLaunch("RegistryProbeScene");
    SceneRegistry::build("RegistryLaunchOnly"); // not a chain step: nothing runs
    SceneRegistry::buildForLaunch("RegistryLaunchOnly");
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "launch", "launch-only"}));

    EXPECT_TRUE(SceneRegistry::has("RegistryLaunchOnly"));
    EXPECT_FALSE(SceneRegistry::has("RegistryMissing"));
    auto names = SceneRegistry::names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "RegistryProbeScene"), 1);
    EXPECT_EQ(SceneRegistry::buildForLaunch("RegistryMissing"), nullptr);
}
