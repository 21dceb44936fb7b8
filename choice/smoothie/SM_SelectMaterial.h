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

// The smoothie chain's first scene: the child picks what the smoothie is
// made of from four buttons; the picked one is framed and the next button
// appears.
class SM_SelectMaterial : public RVKeyPadScence {
public:
    static eng::Scene* scene();
    static SM_SelectMaterial* create();
    bool init() override;

    void SM_SelectMaterialType(eng::MenuItem* sender);
    void OnNextMenuClick(eng::MenuItem* sender);
    void swapToBackScene(eng::MenuItem* sender);

    eng::MenuItem* getBaseItem(int base) const; // 0 … 3
    eng::Sprite* getMarker() const { return marker_.get(); }
    eng::MenuItem* getNextItem() const { return nextItem_; }
    int getBase() const { return base_; }

    static constexpr int kBaseTag = 10003; // the first button; the base is tag − this
    static constexpr int kNone = -10;

private:
    SM_SelectMaterial() = default;

    HeldLayer navigationLayer_;
    eng::MenuItem* bases_[4] = {};    // children of the menu
    eng::RefPtr<eng::Sprite> marker_; // kept while it moves between buttons
    eng::MenuItem* nextItem_ = nullptr;
    int base_ = kNone;
    ChoiceKit::SceneExit exit_;
};
