#pragma once

#include "decoration/jam/JamOrnamentSceneBase.h"

#include <vector>

// The ice-cream chain's decoration: the container with the balls the child
// dropped in the scoop scene, jam rubbed over the balls, fruit and
// sprinkles that move only when touched on themselves, and backgrounds.
// Everything lies in the container back's own space, and so does the one
// picture next flattens it into for the eating display.
class CM_OrnamentCreamScene : public JamOrnamentSceneBase {
public:
    // The balls from the scoop scene, each at its place in a container
    // back's space, in the order they were dropped.
    static eng::Scene* scene(const std::vector<eng::Node*>& scoops);
    static CM_OrnamentCreamScene* create();

    // Only a touch on the decoration itself drags it; others rub.
    bool shouldSpriteMove(KWTouchableSprite* sprite, eng::Touch* touch) override;
    void changedJamRenderTexture() override;
    // Background n of the list, whatever n is: a missing picture shows nothing new.
    void changeMainLayerBG(int n) override;
    void unDoToClearRenderTexture(eng::MenuItem* sender) override;

    eng::Sprite* getContainerBack() const { return containerBack; }
    eng::Sprite* getContainerFront() const { return containerFront; }
    eng::Layer* getOrnamentLayer() const { return slots_.empty() ? nullptr : slots_[0].layer; }
    eng::RenderTexture* getOrnamentRenderTexture() const { return slots_.empty() ? nullptr : slots_[0].target; }
    const std::vector<eng::RefPtr<eng::Node>>& getScoops() const { return scoops; }
    int getJamIndex() const { return jamIndex; }

    static constexpr const char* kBackground = "cm_ui_bgt.jpg";
    // On the container back.
    static constexpr int kScoopTagBase = 80000;     // + i, scoop i once its jam is under it
    static constexpr int kScoopJamTagBase = 100001; // + i, the jam over scoop i
    static constexpr int kScoopTopTag = 100000;     // the top picture
    static constexpr int kScoopZ = 6, kScoopTopZ = 7, kOrnamentZ = 8;

protected:
    void loadingUIContentController() override;
    void initRenderTextureLayer() override;
    void placeTarget(OrnamentSlot& slot, eng::RenderTexture* target) override;
    void pickMemberItem(int category, int n) override;
    void restoreDefaultBackground() override;
    void prepareHandOver() override;
    void fillHandOver(HandOver& handOver) override;
    std::string jamFileFor(int n) const override;
    std::string plainFoodFile() const override { return {}; }

private:
    CM_OrnamentCreamScene();
    void receiveScoops(const std::vector<eng::Node*>& received);
    void drawScoopsIntoTop();

    std::vector<eng::RefPtr<eng::Node>> scoops;
    eng::Sprite* containerBack = nullptr;  // in mainLayer; holds scoops, jams, top picture, decorations
    eng::Sprite* containerFront = nullptr; // in mainLayer, over them
    int jamIndex = 0;                      // the last jam chosen, 0 for none
    eng::RefPtr<eng::Node> picture_;       // the flattened ice cream, while it is handed on
};
