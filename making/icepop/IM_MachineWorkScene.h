#pragma once

#include "making/icepop/IcePopMachineScene.h"

namespace eng {
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// The freezer of the ice-pop chain: the mould with its stick sits inside;
// after a second the display counts down from 6 while frost creeps over
// the window, and 6 s after the scene starts running the next button leads
// to the decoration scene, whatever the player does.
class IM_MachineWorkScene : public IcePopMachineScene {
public:
    // The mould base carrying mould, stick and front, taken over from the
    // stick choice and shrunk into the freezer; null builds the freezer alone.
    static eng::Scene* scene(eng::Node* mouldSprite);
    static IM_MachineWorkScene* create();
    bool init() override;

    // The steps of the timed run, called back in this order.
    void Ice();  // the frost fades in
    void Time(); // the tick sound and the countdown
    void end();  // the end sound
    void next(); // the next button
    void nextScene(eng::MenuItem* sender);

    eng::Sprite* getDisplay() const { return display_; }
    eng::Sprite* getFrostSprite() const { return frostSprite; }
    eng::Sprite* getCountdown() const { return countdown_; } // null until the countdown starts
    unsigned getTickSoundId() const { return tickSoundId; }  // 0 when not ticking

    static constexpr float kMouldScale = 0.4f;
    static constexpr float kPauseSeconds = 1.0f;     // before the countdown
    static constexpr float kCountdownSeconds = 5.0f; // from 6 until 1 shows
    static constexpr int kCountdownFrom = 6;

private:
    IM_MachineWorkScene() = default;
    void stopTickSound();
    void stopSounds() override { stopTickSound(); }

    eng::Sprite* display_ = nullptr;
    eng::Sprite* frostSprite = nullptr;
    eng::Sprite* countdown_ = nullptr;
    unsigned tickSoundId = 0;
    bool counting_ = false;
};
