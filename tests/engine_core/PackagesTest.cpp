// The driver's scripted packages: what a script says about a scene's files,
// and what the game's requests then do to them.
#include "CoreFixture.h"

#include "engine/platform/driver/Script.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/platform/driver/ScriptedPackages.h"
#include "engine/storage/ResourcePackages.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace eng;

namespace {

char letter(PackageState s) { return s == PackageState::Ready ? 'R' : s == PackageState::Coming ? 'C' : 'F'; }

} // namespace

// Each step is a script word or the game's request; after each one the
// scene is Ready, Coming or Failed. A request only ever turns a failure
// into a new fetch: it never makes a scene ready nor a ready one coming.
TEST(ScriptedPackages, StatesFollowTheScriptAndRequestsRetryOnlyFailures) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::string states; // one letter a step
    } const cases[] = {
        {"never named: always ready", {"request", "request"}, "RR"},
        {"coming stays coming however often asked", {"coming", "request", "request"}, "CCC"},
        {"coming, then here", {"coming", "arrive", "request"}, "CRR"},
        {"a failure is fetched again on request", {"coming", "fail", "request", "arrive"}, "CFCR"},
        {"a failure without a request stays", {"fail", "fail"}, "FF"},
        {"here, then coming again", {"arrive", "coming", "request"}, "RCC"},
    };
    for (const Case& c : cases) {
        ScriptedPackages packages;
        std::string seen;
        int requests = 0;
        for (const std::string& step : c.steps) {
            if (step == "coming") packages.coming("Scene");
            if (step == "fail") packages.fail("Scene");
            if (step == "arrive") packages.arrive("Scene");
            if (step == "request") {
                packages.request("Scene");
                ++requests;
            }
            seen += letter(packages.state("Scene"));
        }
        EXPECT_EQ(seen, c.states) << c.what;
        EXPECT_EQ(packages.requests("Scene"), requests) << c.what;
        EXPECT_EQ(packages.state("Other"), PackageState::Ready) << c.what;
        EXPECT_EQ(packages.requests("Other"), 0) << c.what;
    }
}

class PackagesDriverTest : public CoreTest {
protected:
    void TearDown() override {
        ResourcePackages::instance().setSource(nullptr);
        CoreTest::TearDown();
    }

    int run(const std::string& source, std::function<void(int)> onFrame = {}) {
        script::ParseError error;
        auto commands = script::parse(source, error);
        EXPECT_TRUE(commands) << error.message;
        if (!commands) return -1;
        DriverHost host;
        host.frame = [this, onFrame] {
            frames(1);
            if (onFrame) onFrame(++frame_);
        };
        ScriptRunner runner(host, out_, err_);
        return runner.run(*commands);
    }

    std::ostringstream out_, err_;
    int frame_ = 0;
};

// A script's first `packages` line puts the scripted source in place; the
// game then sees what the script said, and ready for anything else.
TEST_F(PackagesDriverTest, FirstPackagesLineInstallsTheScriptedSource) {
    auto& packages = ResourcePackages::instance();
    EXPECT_EQ(run("packages coming CA_GlassSelectScene\npackages fail CF_SelectCoffeeType\n"), 0);
    EXPECT_EQ(packages.state("CA_GlassSelectScene"), PackageState::Coming);
    EXPECT_EQ(packages.state("CF_SelectCoffeeType"), PackageState::Failed);
    EXPECT_EQ(packages.state("SM_SelectMaterial"), PackageState::Ready);
    packages.request("CF_SelectCoffeeType");
    EXPECT_EQ(packages.state("CF_SelectCoffeeType"), PackageState::Coming);
}

// Something else may take the source's place while a script runs; the
// script's later lines must not reach into the one that went.
TEST_F(PackagesDriverTest, ALaterSourceLeavesTheRunnerNothingDangling) {
    auto& packages = ResourcePackages::instance();
    const int code =
        run("packages coming CA_GlassSelectScene\nwait 0.05\npackages arrive CA_GlassSelectScene\n", [&](int frame) {
            if (frame == 1) packages.setSource(nullptr);
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(packages.state("CA_GlassSelectScene"), PackageState::Ready);
}
