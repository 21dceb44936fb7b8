#pragma once

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/base/Ref.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// The coffee chain's first scene: the child picks a coffee, then hot or
// cold. The temperature buttons fade in once a coffee is picked; the next
// button shows once a temperature is picked, and hides again when the
// coffee is changed, until a temperature is picked anew.
class CF_SelectCoffeeType : public RVKeyPadScence {
public:
    static eng::Scene* scene();
    static CF_SelectCoffeeType* create();
    bool init() override;

    void menuCoffeeClick(eng::MenuItem* sender);
    void menuTemperatureClick(eng::MenuItem* sender);
    void OnNextMenuClick(eng::MenuItem* sender);
    void swapToBackScene(eng::MenuItem* sender);

    // The four buttons by their tags (null for any other tag).
    eng::MenuItem* getButton(int tag) const;
    eng::Sprite* getKindMarker() const { return kindMarker_.get(); }
    eng::Sprite* getTemperatureMarker() const { return temperatureMarker_.get(); }
    eng::MenuItem* getNextItem() const { return nextItem_; }

    // The stored choices are these tags.
    static constexpr int kKindTag1 = 10003, kKindTag2 = 10004;
    static constexpr int kHotTag = 10005, kColdTag = 10006;

private:
    CF_SelectCoffeeType() = default;

    HeldLayer navigationLayer_;
    eng::MenuItem* buttons_[4] = {}; // kinds 1, 2, hot, cold; children of the menu
    eng::MenuItem* markedKind_ = nullptr;
    // Kept while they move between buttons or are not on one yet.
    eng::RefPtr<eng::Sprite> kindMarker_, temperatureMarker_;
    eng::MenuItem* nextItem_ = nullptr;
    ChoiceKit::SceneExit exit_;
};
