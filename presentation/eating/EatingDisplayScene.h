#pragma once

#include "presentation/display/DisplaySceneBase.h"

namespace eng {
class RenderTexture;
}
class KWMessageSprite;

// The display of food rather than a drink (the ice pop, the ice cream):
// always in eat mode. The decoration scene hands on a flattened picture of
// the food; every tap that misses the buttons takes a bite out of it, and
// the hint "tap_to_eat" comes in with the buttons.
class EatingDisplayScene : public DisplaySceneBase {
public:
    bool init() override;
    void touchesBegan(const eng::TouchSet& touches) override;
    void showAllButtons(float dt) override;
    void disappearAllButtons() override;

    // For tests and the driver's eye.
    KWMessageSprite* getHint() const { return hint_; }
    eng::Node* getPicture() const { return picture_; }
    // The picture, when it is a render target (the decoration scenes hand
    // one on); null otherwise, and then nothing is bitten.
    eng::RenderTexture* getBiteRenderTexture() const { return biteRenderTexture; }
    eng::RenderTexture* getSpareRenderTexture() const { return spare_; }

protected:
    EatingDisplayScene(const Style& style, int crumbsZ) : DisplaySceneBase(style), crumbsZ_(crumbsZ) {}

    // Takes the food picture (and the spare target bitten with it) from
    // wherever it is into parent at zOrder, where bites reach it; the
    // bite's place is reckoned in parent's space.
    void takePicture(eng::Node* picture, eng::Node* parent, int zOrder);
    void takeSpare(eng::Node* spare, eng::Node* parent, int zOrder);
    // A placeholder in the drink node above the food, as the frame of the
    // drink displays keeps one.
    void addEmptyNodeOverTheFood();

    eng::RenderTexture* biteRenderTexture = nullptr;

private:
    KWMessageSprite* hint_ = nullptr;     // our child
    eng::Node* picture_ = nullptr;        // child of biteSpace_
    eng::RenderTexture* spare_ = nullptr; // child of biteSpace_
    eng::Node* biteSpace_ = nullptr;      // the picture's parent
    int crumbsZ_;
};
