#pragma once

#include "decoration/jam/JamOrnamentSceneBase.h"

#include <string>

// The ice-pop chain's decoration: the frozen pop on its stick, jam of the
// pop's own shape rubbed on, sweets and sprinkles, backgrounds. Every tool
// button shows undo and puts the brush down. Next flattens the pop and its
// decorations into one picture for the eating display.
class IM_OrnamentIceScene : public JamOrnamentSceneBase {
public:
    static eng::Scene* scene();
    static IM_OrnamentIceScene* create();

    // The stick's picture: stick n, the first one for 0.
    static std::string changePopStickFileName(int n);

    eng::Sprite* getPopStick() const { return popStick; }
    // The decorations' layer, the only one of this scene.
    eng::Layer* getOrnamentLayer() const { return slots_.empty() ? nullptr : slots_[0].layer; }

    static constexpr int kJamsPerMould = 6;

protected:
    void buildDrink() override;
    void prepareHandOver() override;
    void fillHandOver(HandOver& handOver) override;
    std::string jamFileFor(int n) const override;
    std::string plainFoodFile() const override;

private:
    IM_OrnamentIceScene();
    int mould() const;

    eng::Sprite* popStick = nullptr; // in mainLayer, under the pop
    eng::RefPtr<eng::Node> picture_; // the flattened pop, while it is handed on
};
