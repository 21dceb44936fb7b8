#pragma once

#include "engine/base/Ref.h"
#include "props/pour/KWPourOutAccelerateSpriteDelegate.h"
#include "props/touchable/KWTouchableSpriteDelegate.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class Menu;
class MenuItem;
class Scene;
class Sprite;
} // namespace eng
class KWMessageSprite;
class KWPourOutAccelerateSprite;
class KWTouchableSprite;
class RVBgLayer;

// The smoothie chain's blender: the player drags the ice into the jar,
// tips the milk carton over it, and turns the knob; the jar blends and the
// finished smoothie stands in it until next leads on to the cup choice.
class SM_SqueezeJuiceScene : public RVKeyPadScence,
                             public KWTouchableSpriteDelegate,
                             public KWPourOutAccelerateSpriteDelegate {
public:
    static eng::Scene* scene();
    static SM_SqueezeJuiceScene* create();
    bool init() override;
    // A scene that goes while the machine runs takes its sounds along.
    void onExit() override;

    // The ice.
    void didStartMovingSprite(KWTouchableSprite* sprite) override;
    void didMoveSprite(KWTouchableSprite*) override {}
    void didEndMovingSprite(KWTouchableSprite* sprite) override;
    void iceInJar();
    // The milk.
    void readyToPourOutMilk();
    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KWPourOutAccelerateSprite* sprite) override;
    void stopPourOutMilk();
    // The knob and the blend.
    void buttonPressed(eng::MenuItem* sender);
    void nextAnimation();
    void onNextButtonClick(eng::MenuItem* sender);

    // For tests.
    KWTouchableSprite* getIceTool() const { return iceTool; }
    KWPourOutAccelerateSprite* getMilkCarton() const { return milkCarton; }
    eng::Sprite* getMilkStream() const { return milkStream; }
    eng::Sprite* getLid() const { return lidSprite; }
    eng::Sprite* getMaterialSprite() const { return materialSprite; }
    eng::Sprite* getMaterialWithIceSprite() const { return materialWithIceSprite; }
    eng::Sprite* getMilkInJarSprite() const { return milkInJarSprite; }
    eng::Sprite* getBlendedSprite() const { return blendedSprite; }
    eng::MenuItem* getPushItem() const { return pushItem; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    KWMessageSprite* getMessageSprite() const { return messageSprite; }

    // The ice counts once it is let go below this height (a fraction of the box).
    static constexpr float kIceDropLine = 0.7f;
    static constexpr float kIceRestY = 0.72f;
    static constexpr float kMilkRestAngle = 0;    // bottleRestAngle
    static constexpr float kMilkPourAngle = -120; // most tipped

private:
    SM_SqueezeJuiceScene() = default;
    void showHint(const char* key);
    void hideHint();

    int flavour_ = 0;
    eng::RefPtr<RVBgLayer> backgroundLayer_;
    KWTouchableSprite* iceTool = nullptr;            // in this layer
    KWPourOutAccelerateSprite* milkCarton = nullptr; // in this layer until it has poured
    eng::Sprite* milkStream = nullptr;               // in this layer while pouring
    eng::Sprite* jarSprite = nullptr;
    eng::Sprite* lidSprite = nullptr;
    eng::Sprite* knobSprite = nullptr;
    eng::Sprite* materialSprite = nullptr;
    eng::Sprite* materialWithIceSprite = nullptr;
    eng::Sprite* milkInJarSprite = nullptr;
    eng::Sprite* blendedSprite = nullptr;
    eng::MenuItem* pushItem = nullptr;
    eng::MenuItem* nextItem = nullptr;
    KWMessageSprite* messageSprite = nullptr;
    unsigned machineSoundId = 0;
    unsigned pourSoundId = 0;
    bool iceInJar_ = false;
    bool pouring_ = false;
    bool blending_ = false;
    bool leaving_ = false;
    HeldLayer propLayer_, topLayer_;
};
