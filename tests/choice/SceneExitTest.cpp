/*
 * Checks the way out of the selection scenes: repeated presses build a single successor, a failed
 * build does not use up the exit, and missing pictures do not block the player. The tests are
 * driven by tables of functions that build a scene, make a choice in it and press its buttons.
 * Builds are recorded by the fixture under the scene's name, so the record has to be cleared
 * between rows. The expected successor comes from the same chain table that the name is looked up
 * in.
 */
#include "tests/choice/SceneFixture.h"

#include "choice/coffee/CF_SelectCoffeeType.h"
#include "choice/cup/SM_SelectCupScene.h"
#include "choice/glass/CA_GlassSelectScene.h"
#include "choice/straw/CA_SelectSuctionTubesScene.h"
#include "choice/fruit/FT_FruitSelectScene.h"
#include "choice/icecream/CM_FillingCreamScene.h"
#include "choice/icepop/IM_SelectIceStickScene.h"
#include "choice/icepop/IM_SelectModleScene.h"
#include "choice/smoothie/SM_SelectMaterial.h"

#include "engine/storage/FileUtils.h"

#include <cstdlib>
#include <unistd.h>
#include <functional>

using namespace eng;
using choice_test::SceneTest;

namespace {

// How to leave each scene: its next and, for the chains' first scenes,
// its back button.
struct Exit {
    const char* scene;
    std::function<Scene*()> build;
    std::function<void()> next;
    std::function<void()> back; // empty: no back button
};

// Finds the layer among the running scene's direct children, or returns null. The callers use the
// result at once, so the matching scene must be running when they are called.
template <class L>
L* running() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (auto* l = dynamic_cast<L*>(n)) return l;
    return nullptr;
}

// The first six rows have to stay in this order, because the test without pictures pairs them by
// index with its own table.
std::vector<Exit> exits() {
    return {
        {"CF_SelectCoffeeType", [] { return CF_SelectCoffeeType::scene(); },
         [] { running<CF_SelectCoffeeType>()->OnNextMenuClick(nullptr); },
         [] { running<CF_SelectCoffeeType>()->swapToBackScene(nullptr); }},
        {"FT_FruitSelectScene",
         [] { return FT_FruitSelectScene::scene(); },
         [] { running<FT_FruitSelectScene>()->nextScene(nullptr); },
         {}},
        {"SM_SelectMaterial", [] { return SM_SelectMaterial::scene(); },
         [] { running<SM_SelectMaterial>()->OnNextMenuClick(nullptr); },
         [] { running<SM_SelectMaterial>()->swapToBackScene(nullptr); }},
        {"IM_SelectModleScene", [] { return IM_SelectModleScene::scene(); },
         [] { running<IM_SelectModleScene>()->nextMenu(nullptr); },
         [] { running<IM_SelectModleScene>()->swapToBackScene(nullptr); }},
        {"IM_SelectIceStickScene",
         [] { return IM_SelectIceStickScene::scene(); },
         [] { running<IM_SelectIceStickScene>()->next(nullptr); },
         {}},
        {"CM_FillingCreamScene", [] { return CM_FillingCreamScene::scene(); },
         [] { running<CM_FillingCreamScene>()->nextItemClick(nullptr); },
         [] { running<CM_FillingCreamScene>()->swapToBackScene(nullptr); }},
        {"CA_GlassSelectScene", [] { return CA_GlassSelectScene::scene(); },
         [] { running<CA_GlassSelectScene>()->swapToNextScene(nullptr); },
         [] { running<CA_GlassSelectScene>()->swapToBackScene(nullptr); }},
        {"SM_SelectCupScene",
         [] { return SM_SelectCupScene::scene(); },
         [] { running<SM_SelectCupScene>()->nextItemClick(nullptr); },
         {}},
        {"CA_SelectSuctionTubesScene",
         [] { return CA_SelectSuctionTubesScene::scene(nullptr, nullptr, nullptr); },
         [] { running<CA_SelectSuctionTubesScene>()->swapToNextScene(nullptr); },
         {}},
    };
}

} // namespace

// Next pressed twice, or next and back in one frame, build one scene: the
// first press's.
TEST_F(SceneTest, NextAndBackTogetherOrTwiceBuildOneScene) {
    for (const Exit& e : exits()) {
        SCOPED_TRACE(e.scene);
        const std::string successor = Chains::next(e.scene);
        run(e.build());
        // No frame passes between the presses, so they all reach the same layer before the scene
        // changes.
        e.next();
        e.next();
        if (e.back) e.back();
        EXPECT_EQ(builds(successor), 1u);
        // The total rules out a second scene under another name, such as the start scene built by
        // the back button.
        EXPECT_EQ(allBuilds(), 1u);
        seconds(0.7f); // the transition hands over, to the stand-in
        // Ends the running scene and forgets its builds, so that the next run counts from zero.
        Director::instance().end();
        built().clear();

        if (!e.back) continue;
        run(e.build());
        // The reverse order: back comes first, so the start scene is built and the later press on
        // next must do nothing.
        e.back();
        e.back();
        e.next();
        EXPECT_EQ(builds(Chains::kStartScene), 1u);
        EXPECT_EQ(allBuilds(), 1u);
        Director::instance().end();
        built().clear();
    }
}

// A scene that is not there yet keeps the player, and the way out open.
TEST_F(SceneTest, ASceneThatCannotBeBuiltLeavesTheWayOpen) {
    ChoiceKit::SceneExit exit;
    // An unknown name gives null and leaves the exit unused, so the next call can still succeed.
    EXPECT_EQ(exit.build("NoSuchChoiceStep"), nullptr);
    EXPECT_FALSE(exit.hasLeft());
    Scene* first = exit.build(Chains::kStartScene);
    EXPECT_NE(first, nullptr);
    EXPECT_TRUE(exit.hasLeft());
    // Once a build has succeeded, the exit returns null even for a name it knows, and the count
    // stays at one.
    EXPECT_EQ(exit.build(Chains::kStartScene), nullptr);
    EXPECT_EQ(builds(Chains::kStartScene), 1u);
}

// With none of their pictures the scenes still take a choice and lead on.
TEST_F(SceneTest, WithoutTheirPicturesTheScenesStillLeadOn) {
    auto& files = FileUtils::instance();
    const std::string resources = files.resourceRoot();
    // A writable array is needed because mkdtemp replaces the six X's in place with the name of
    // the new, empty folder.
    char folder[] = "/tmp/choice-no-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    files.setResourceRoot(folder);
    // The callbacks get a bare item with just a tag, so no grid has to be opened: 10001 stands for
    // the second mould, 90029 for the last stick.
    auto cell = [](int tag) {
        MenuItem* item = MenuItem::create();
        item->setTag(tag);
        return item;
    };
    struct Choice {
        const char* scene;
        std::function<Scene*()> build;
        std::function<void()> choose;
        std::function<MenuItem*()> nextItem;
    };
    // The coffee scene needs both a kind and a temperature. The cream scene has an empty choice,
    // so without pictures its next button must be visible from the start, whereas normally it is
    // hidden until the scoop is let go.
    const Choice choices[] = {
        {"CF_SelectCoffeeType", [] { return CF_SelectCoffeeType::scene(); },
         [] {
             auto* l = running<CF_SelectCoffeeType>();
             l->menuCoffeeClick(l->getButton(CF_SelectCoffeeType::kKindTag2));
             l->menuTemperatureClick(l->getButton(CF_SelectCoffeeType::kColdTag));
         },
         [] { return running<CF_SelectCoffeeType>()->getNextItem(); }},
        {"FT_FruitSelectScene", [] { return FT_FruitSelectScene::scene(); },
         [] { running<FT_FruitSelectScene>()->menuCallback(running<FT_FruitSelectScene>()->getFruitItem(6)); },
         [] { return running<FT_FruitSelectScene>()->getNextItem(); }},
        {"SM_SelectMaterial", [] { return SM_SelectMaterial::scene(); },
         [] { running<SM_SelectMaterial>()->SM_SelectMaterialType(running<SM_SelectMaterial>()->getBaseItem(3)); },
         [] { return running<SM_SelectMaterial>()->getNextItem(); }},
        {"IM_SelectModleScene", [] { return IM_SelectModleScene::scene(); },
         [&] { running<IM_SelectModleScene>()->menuCallback(cell(10001)); },
         [] { return running<IM_SelectModleScene>()->getNextItem(); }},
        {"IM_SelectIceStickScene", [] { return IM_SelectIceStickScene::scene(); },
         [&] { running<IM_SelectIceStickScene>()->menuCallback(cell(90029)); },
         [] { return running<IM_SelectIceStickScene>()->getNextItem(); }},
        {"CM_FillingCreamScene", [] { return CM_FillingCreamScene::scene(); }, [] {},
         [] { return running<CM_FillingCreamScene>()->getNextItem(); }},
    };
    const std::vector<Exit> all = exits();
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        SCOPED_TRACE(choices[i].scene);
        // Guards the pairing by index; if the tables drifted apart, one scene's button would be
        // pressed while another is running.
        ASSERT_STREQ(choices[i].scene, all[i].scene);
        run(choices[i].build());
        choices[i].choose();
        MenuItem* next = choices[i].nextItem();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        // The visible button must also work: pressing it has to build the successor even though no
        // picture was found.
        all[i].next();
        EXPECT_EQ(builds(Chains::next(choices[i].scene)), 1u);
        Director::instance().end();
        built().clear();
    }
    // The root is a setting of the shared file object, so it is put back for the tests that
    // follow. rmdir removes the folder only if it is still empty.
    files.setResourceRoot(resources);
    rmdir(folder);
}
