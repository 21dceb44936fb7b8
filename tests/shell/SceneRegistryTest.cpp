#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>

// The chains go from scene to scene through build(); only a direct open
// may run the launch builder that fills in the shared state, or a chain
// would overwrite what the player chose.
TEST(SceneRegistry, ChainsNeverRunTheLaunchPreparation) {
    std::vector<std::string> calls;
    SceneRegistry::add("RegistryProbeScene", [&](const HandOver&) {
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

// The hand-over reaches the builder as given.
TEST(SceneRegistry, BuildersReceiveTheHandOver) {
    HandOver seen;
    SceneRegistry::add("RegistryHandOverProbe", [&](const HandOver& h) {
        seen = h;
        return nullptr;
    });
    HandOver given;
    given.juiceIndex = 4;
    given.lower = reinterpret_cast<eng::Node*>(&given); // only compared
    SceneRegistry::build("RegistryHandOverProbe", given);
    EXPECT_EQ(seen.juiceIndex, 4u);
    EXPECT_EQ(seen.lower, given.lower);
    EXPECT_EQ(seen.background, nullptr);
}

// Scenes that are never a chain step: they are only opened over another
// scene (the drawing studio over a display scene), and registered only so
// that they can be opened directly.
namespace {
const char* const kOpenedOverAnother[] = {"DrawScene"};

bool openedOverAnother(const std::string& name) {
    return std::find(std::begin(kOpenedOverAnother), std::end(kOpenedOverAnother), name) !=
           std::end(kOpenedOverAnother);
}
} // namespace

// Every registered game scene is a step of some chain (a scene registered
// under a misspelt name would be unreachable), and every chain runs from
// its first scene to its display scene. Steps that are not built yet are
// listed, not failed on, until the whole chain is there.
TEST(SceneRegistry, ChainTableMatchesTheRegisteredScenes) {
    for (const std::string& name : SceneRegistry::names()) {
        if (name.rfind("Registry", 0) == 0) continue; // this file's probes
        if (openedOverAnother(name)) continue;
        EXPECT_TRUE(Chains::known(name)) << name << " is registered but in no chain";
    }
    for (const char* name : kOpenedOverAnother) {
        EXPECT_TRUE(SceneRegistry::has(name)) << name << " cannot be opened directly";
        EXPECT_FALSE(Chains::known(name)) << name << " is opened over another scene, never as a chain step";
    }
    EXPECT_TRUE(SceneRegistry::has(Chains::kStartScene));
    for (const Chains::Chain& chain : Chains::all()) {
        ASSERT_FALSE(chain.scenes.empty());
        EXPECT_EQ(Chains::first(chain.drink), chain.scenes.front());
        std::vector<std::string> missing;
        for (size_t i = 0; i < chain.scenes.size(); ++i) {
            if (!SceneRegistry::has(chain.scenes[i])) missing.push_back(chain.scenes[i]);
            if (i + 1 < chain.scenes.size()) {
                EXPECT_EQ(Chains::next(chain.scenes[i]), chain.scenes[i + 1]);
            }
        }
        std::string last = chain.scenes.back();
        EXPECT_TRUE(last.find("DisplayScene") != std::string::npos) << chain.drink << " ends in " << last;
        EXPECT_EQ(Chains::next(last), "");
        if (!missing.empty()) {
            std::string list;
            for (const auto& m : missing) list += " " + m;
            std::printf("[ chain ] %s: not built yet:%s\n", chain.drink, list.c_str());
        }
    }
}

// A scene belongs to one chain, so its successor is never ambiguous; only
// the shared display scene appears in several, always last.
TEST(SceneRegistry, EachSceneHasOneSuccessor) {
    std::map<std::string, std::string> successor;
    for (const Chains::Chain& chain : Chains::all()) {
        for (size_t i = 0; i + 1 < chain.scenes.size(); ++i) {
            auto [it, fresh] = successor.emplace(chain.scenes[i], chain.scenes[i + 1]);
            EXPECT_TRUE(fresh) << chain.scenes[i] << " is in two chains";
        }
    }
}
