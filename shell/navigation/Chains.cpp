/*
 * Holds the table of scene orders and answers questions about it by linear search. next, first and
 * known all walk the same table from all(), so a new step or drink needs a change only there.
 */
#include "shell/navigation/Chains.h"

namespace Chains {

// Built once at the first call; later calls return the same vector, so references to it stay
// valid.
const std::vector<Chain>& all() {
    static const std::vector<Chain> chains{
        {"cola",
         {"CA_GlassSelectScene", "CA_BeverageSelectScene", "CA_MixIceCubeScene", "CA_OrnamentColaScene",
          "CA_SelectSuctionTubesScene", "UnionDisplayScene"}},
        {"coffee",
         {"CF_SelectCoffeeType", "CF_GrindingCoffeeBeans", "CF_FillingCoffeeCupScene", "CF_AddMaterial",
          "CF_OrnamentCoffeeScene", "UnionDisplayScene"}},
        {"ice pop",
         {"IM_SelectModleScene", "IM_IceMakerScene", "IM_SelectIceStickScene", "IM_MachineWorkScene",
          "IM_OrnamentIceScene", "IM_DisplayScene"}},
        {"smoothie",
         {"SM_SelectMaterial", "SM_SqueezeJuiceScene", "SM_SelectCupScene", "SM_FillingSmoothiesScene",
          "SM_AddIceCreamScene", "SM_OrnamentSmoothiesScene", "SM_SelectSuctionTubesScene", "UnionDisplayScene"}},
        {"fruit juice",
         {"FT_GlassSelectScene", "FT_FruitSelectScene", "FT_SqueezeJuiceScene", "FT_MixIceCubeScene",
          "FT_OrnamentFruitJuiceScene", "FT_SelectSuctionTubesScene", "UnionDisplayScene"}},
        {"ice cream", {"CM_FillingCreamScene", "CM_OrnamentCreamScene", "CM_DisplayScene"}},
    };
    return chains;
}

std::string next(const std::string& scene) {
    for (const Chain& chain : all()) {
        // Stops one short of the end, so a last scene never matches. UnionDisplayScene, which ends
        // four chains, therefore gives an empty string, while CM_FillingCreamScene gives
        // CM_OrnamentCreamScene.
        for (size_t i = 0; i + 1 < chain.scenes.size(); ++i) {
            if (scene == chain.scenes[i]) return chain.scenes[i + 1];
        }
    }
    return {};
}

std::string first(const std::string& drink) {
    for (const Chain& chain : all()) {
        // front() needs at least one scene, so no chain in the table may be empty.
        if (drink == chain.drink) return chain.scenes.front();
    }
    return {};
}

bool known(const std::string& scene) {
    // The start menu stands in no chain, so it needs a test of its own.
    if (scene == kStartScene) return true;
    for (const Chain& chain : all()) {
        for (const char* name : chain.scenes) {
            if (scene == name) return true;
        }
    }
    return false;
}

} // namespace Chains
