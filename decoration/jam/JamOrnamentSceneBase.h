#pragma once

#include "decoration/family/OrnamentSceneBase.h"
#include "decoration/jam/JamRubbing.h"

#include <string>

// What a food decoration scene adds to its member description.
struct JamFoodMember {
    const char* brush = "mouth.png";
    float brushScale = 1;
    // The smoothie keeps the brush on while the other lists are used;
    // the others turn it off on every tool button.
    bool brushOffOnToolPress = true;
    eng::Vec2 jamAt{0.5f, 0.5f}; // fractions of the box: where the food and its jams lie
};

// The decoration scenes that dress food instead of a glass (the ice pop,
// the smoothie's cream, the ice cream): the jam list is rubbed on (see
// JamRubbing) rather than dropped, the rest is the family's.
//
// By default the food is one picture in `foodLayer`: the jam at the jam
// position under the top picture. The ice cream overrides the jam change
// and undo for its scoops.
class JamOrnamentSceneBase : public OrnamentSceneBase {
public:
    // Every movement of a finger the scene hears rubs; a pending
    // decoration's own touches never get here.
    void touchesMoved(const eng::TouchSet& touches) override;
    void selectToolMenuItemMenuCallFunc(eng::MenuItem* sender) override;
    void unDoToClearRenderTexture(eng::MenuItem* sender) override;
    // Fixes the visible jam into the top picture and puts the jam of
    // jamFile under it; nothing without a jam.
    virtual void changedJamRenderTexture();

    const JamRubbing& getJam() const { return jam_; }
    eng::Layer* getFoodLayer() const { return foodLayer; }
    eng::Sprite* getJamSprite() const { return jamSprite; }

    static constexpr int kJamTopTag = 1000000;
    static constexpr int kJamSpriteTag = 1000001;
    static constexpr int kJamSpriteZ = -100;
    static constexpr int kJamTopZ = 10;

protected:
    JamOrnamentSceneBase(OrnamentSceneMember member, JamFoodMember food);

    // A jam picked from the list: item n.
    void pickMemberItem(int category, int n) override;
    virtual std::string jamFileFor(int n) const = 0;
    // What undo puts back under an empty top picture.
    virtual std::string plainFoodFile() const = 0;

    // The food layer in `parent` with the plain food at the jam position,
    // which initFoodTargets turns into the top picture.
    void buildFoodLayer(eng::Node* parent, int zOrder);
    // The brush, the top picture in the food layer with the plain food
    // drawn into it, the scratch target.
    void initFoodTargets();
    void initRenderTextureLayer() override;

    const JamFoodMember food_;
    JamRubbing jam_;
    eng::Layer* foodLayer = nullptr;   // in mainLayer
    eng::Sprite* jamSprite = nullptr;  // in foodLayer, under the top picture
    eng::Sprite* plainFood_ = nullptr; // in foodLayer until drawn into the top picture
};
