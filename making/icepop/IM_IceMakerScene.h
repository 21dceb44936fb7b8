#pragma once

#include "making/icepop/IcePopMachineScene.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// The juice machine of the ice-pop chain: the chosen mould stands under it;
// start spins the gear, juice streams down for three seconds while the
// mould fills, then next leads to the stick choice.
class IM_IceMakerScene : public IcePopMachineScene {
public:
    // The mould base carrying the chosen mould, taken over from the scene
    // before and placed under the machine; null builds the machine alone.
    static eng::Scene* scene(eng::Node* mouldSprite);
    static IM_IceMakerScene* create();
    bool init() override;

    // Pours once: the button stays pressed and further presses do nothing.
    void startMenuCallback(eng::MenuItem* sender);
    void showNextButton();
    void nextMenu(eng::MenuItem* sender);

    eng::MenuItem* getStartItem() const { return startItem_; }
    eng::Sprite* getGear() const { return gear_; }
    eng::Sprite* getStream() const { return stream_; }           // null until start
    eng::Sprite* getMouldLiquid() const { return mouldLiquid_; } // null until start
    unsigned getPourSoundId() const { return pourSoundId; }      // 0 when not pouring

    static constexpr int kStreamTag = 8000;
    static constexpr float kPourSeconds = 3.0f;    // the stream's ten runs of two frames
    static constexpr float kSoundAfterNext = 0.5f; // the pouring sound stops this long after next shows

private:
    IM_IceMakerScene() = default;
    void stopPouringSound();
    void reachIntoMould(eng::Sprite* stream) const;
    void stopSounds() override { stopPouringSound(); }

    eng::Sprite* machine_ = nullptr;
    eng::Sprite* gear_ = nullptr;
    eng::MenuItem* startItem_ = nullptr;
    eng::Sprite* stream_ = nullptr;
    eng::Sprite* mouldLiquid_ = nullptr;
    unsigned pourSoundId = 0;
    bool started_ = false;
};
