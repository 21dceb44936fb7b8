// A chain step whose files are still coming: the waiting scene stands in
// and builds the real one later, with what the leaving scene handed over.
#include "shell/navigation/PackageWaitScene.h"
#include "shell/navigation/SceneRegistry.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ResourcePackages.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace eng;

namespace {

struct TestPackages : ResourcePackages::Source {
    std::map<std::string, PackageState>* states;
    std::vector<std::string>* requests;
    PackageState state(const std::string& scene) override {
        auto it = states->find(scene);
        return it == states->end() ? PackageState::Ready : it->second;
    }
    void request(const std::string& scene) override { requests->push_back(scene); }
};

// A node that says when it goes.
struct Watched : Node {
    bool* gone = nullptr;
    ~Watched() override {
        if (gone) *gone = true;
    }
    static Watched* make(bool* gone) {
        auto* n = createWithInit(new Watched(), [](Watched* w) { return w->init(); });
        n->gone = gone;
        return n;
    }
};

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().tick(1.0f / 60.0f);
}

// The class of the visible scene's keyed layer, as the driver names it.
bool showsWaitScene() {
    Scene* s = Director::instance().getRunningScene();
    if (auto* t = dynamic_cast<TransitionScene*>(s)) s = t->getInScene();
    if (!s) return false;
    for (Node* child : s->getChildren())
        if (dynamic_cast<PackageWaitScene*>(child)) return true;
    return false;
}

class PackageWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto source = std::make_unique<TestPackages>();
        source->states = &states;
        source->requests = &requests;
        ResourcePackages::instance().setSource(std::move(source));
    }
    void TearDown() override {
        Director::instance().end();
        ResourcePackages::instance().setSource(nullptr);
        SceneRegistry::swap("RegistryWaitProbe", {});
        AutoreleasePool::instance().drain();
        TextureCache::instance().removeAllTextures();
    }

    // The scene on show: a layer holding a glass, which the shared state of
    // a real chain would point at and the hand-over names.
    void showLeavingScene() {
        Scene* leaving = Scene::create();
        Layer* layer = Layer::create();
        glass = Watched::make(&glassGone);
        layer->addChild(glass);
        leaving->addChild(layer);
        Director::instance().runWithScene(leaving);
        frames(1);
    }

    std::map<std::string, PackageState> states;
    std::vector<std::string> requests;
    Watched* glass = nullptr;
    bool glassGone = false;
};

} // namespace

// The leaving scene slides out and is dropped by the director long before
// the files are here; what it handed over must still be there for the
// real builder, which runs once, and go afterwards.
TEST_F(PackageWaitTest, BuildsTheRealSceneWithTheHandOverOnceItsFilesAreHere) {
    int builds = 0;
    bool glassAliveAtBuild = false;
    HandOver seen;
    SceneRegistry::add("RegistryWaitProbe", [&](const HandOver& h) {
        ++builds;
        seen = h;
        glassAliveAtBuild = !glassGone;
        return Scene::create();
    });
    showLeavingScene();
    states["RegistryWaitProbe"] = PackageState::Coming;
    HandOver given;
    given.lower = glass;
    given.juiceIndex = 3;
    Scene* wait = SceneRegistry::build("RegistryWaitProbe", given);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(requests, std::vector<std::string>{"RegistryWaitProbe"});

    Director::instance().replaceScene(TransitionSlideInR::create(0.5f, wait));
    frames(60);
    EXPECT_TRUE(showsWaitScene());
    EXPECT_FALSE(glassGone) << "the hand-over went with the leaving scene";
    EXPECT_EQ(builds, 0);

    states["RegistryWaitProbe"] = PackageState::Ready;
    frames(2);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(glassAliveAtBuild);
    EXPECT_EQ(seen.lower, glass);
    EXPECT_EQ(seen.juiceIndex, 3u);
    frames(60); // the fade
    EXPECT_FALSE(showsWaitScene());
    EXPECT_EQ(builds, 1);
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(glassGone) << "the waiting scene kept the old scene alive";
}

// A failure builds nothing (the retry button waits); the back key leaves for the
// start menu whatever the state, and nothing is built meanwhile.
TEST_F(PackageWaitTest, AFailureBuildsNothingAndTheBackKeyLeavesOnce) {
    int builds = 0, homes = 0;
    SceneRegistry::add("RegistryWaitProbe", [&](const HandOver&) {
        ++builds;
        return Scene::create();
    });
    SceneRegistry::Builder start = SceneRegistry::swap("StartScene", [&](const HandOver&) {
        ++homes;
        return Scene::create();
    });
    showLeavingScene();
    states["RegistryWaitProbe"] = PackageState::Failed;
    Director::instance().replaceScene(SceneRegistry::build("RegistryWaitProbe"));
    frames(5);
    EXPECT_TRUE(showsWaitScene());
    EXPECT_EQ(builds, 0);
    KeypadDispatcher::instance().dispatchBack();
    KeypadDispatcher::instance().dispatchBack();
    frames(60);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(showsWaitScene());
    SceneRegistry::swap("StartScene", std::move(start));
}
