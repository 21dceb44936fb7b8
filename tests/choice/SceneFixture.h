#pragma once

#include "tests/choice/ChoiceFixture.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/scene/Scene.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"

#include <map>
#include <string>
#include <vector>

namespace choice_test {

// For a program that links the choice scenes alone: the scenes they go on
// to, and the start menu, are stand-ins that count their builds, keep the
// hand-over and, like the ice-pop scenes after a mould choice, take the
// mould over into their own scene.
class SceneTest : public ChoiceTest {
protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        GameSharedService::getGameInstance()->resetForNewDrink();
        built().clear();
        for (const char* scene : {"CF_SelectCoffeeType", "FT_FruitSelectScene", "SM_SelectMaterial",
                                  "IM_SelectModleScene", "IM_SelectIceStickScene", "CM_FillingCreamScene",
                                  "CA_GlassSelectScene", "SM_SelectCupScene", "CA_SelectSuctionTubesScene"})
            standIn(Chains::next(scene));
        standIn(Chains::kStartScene);
    }
    void TearDown() override {
        eng::Director::instance().end();
        built().clear();
        GameSharedService::getGameInstance()->resetForNewDrink();
        ChoiceTest::TearDown();
    }

    static std::map<std::string, std::vector<HandOver>>& built() {
        static std::map<std::string, std::vector<HandOver>> all;
        return all;
    }
    static std::size_t builds(const std::string& name) {
        auto it = built().find(name);
        return it == built().end() ? 0 : it->second.size();
    }
    static std::size_t allBuilds() {
        std::size_t n = 0;
        for (const auto& entry : built()) n += entry.second.size();
        return n;
    }

    // The running scene's main layer.
    template <class L>
    static L* layerOf() {
        for (eng::Node* n : stage()->getChildren())
            if (auto* l = dynamic_cast<L*>(n)) return l;
        return nullptr;
    }
    // The grid on top of the running scene, once it has opened.
    static RVScrollView* openGrid() {
        for (eng::Node* n : stage()->getChildren())
            if (auto* pop = dynamic_cast<RVUI::RVPopLayer*>(n)) return viewOf(pop);
        return nullptr;
    }

private:
    static void standIn(const std::string& name) {
        SceneRegistry::add(name, [name](const HandOver& h) {
            built()[name].push_back(h);
            eng::Scene* scene = eng::Scene::create();
            ChoiceKit::adopt(h.mould, scene, 0);
            return scene;
        });
    }
};

} // namespace choice_test
