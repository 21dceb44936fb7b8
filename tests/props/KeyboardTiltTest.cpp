// The desktop window's tilt (arrow keys, a stick or a reported
// accelerometer) reaches a bottle through the engine's accelerometer, so a
// child can pour with the keyboard.

#include "tests/props/SpriteStage.h"

#include "props/pour/KWPourOutAccelerateSprite.h"

#include "engine/platform/WindowInput.h"

#include <SDL.h>

using namespace eng;
using props_test::SpriteStage;

namespace {

struct Pours : KWPourOutAccelerateSpriteDelegate {
    int pours = 0;
    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KWPourOutAccelerateSprite*) override { ++pours; }
};

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

} // namespace

using KeyboardTilt = SpriteStage;

TEST_F(KeyboardTilt, HoldingTheLeftArrowKeyTipsTheBottleUntilItPours) {
    WindowInput input;
    KWPourOutAccelerateSprite* bottle = KWPourOutAccelerateSprite::spriteWithFileName("bottle.png");
    ASSERT_NE(bottle, nullptr);
    stage()->addChild(bottle);
    Pours pours;
    bottle->setDelegate(&pours);
    bottle->setPourOutAngleRange(-30, -110, -30);

    // One tilt sample a frame, as the window's loop sends them.
    auto play = [&](int n) {
        for (int i = 0; i < n; ++i) {
            input.stepTilt();
            frames(1);
        }
    };
    // A machine with a real accelerometer reports that instead of the keys.
    if (SDL_NumSensors() > 0) GTEST_SKIP() << "an accelerometer drives the tilt here";
    play(30);
    EXPECT_FLOAT_EQ(bottle->getRotation(), -30); // level: the bottle stays upright

    input.handle(key(SDL_KEYDOWN, SDLK_LEFT));
    play(30);
    EXPECT_LT(bottle->getRotation(), -30);
    input.handle(key(SDL_KEYUP, SDLK_LEFT));
    play(120); // let go: back toward upright
    EXPECT_GT(bottle->getRotation(), -40);
    EXPECT_EQ(pours.pours, 0);

    input.handle(key(SDL_KEYDOWN, SDLK_LEFT));
    play(120);
    EXPECT_EQ(pours.pours, 1);
    input.handle(key(SDL_KEYUP, SDLK_LEFT));
    play(120); // the device settles level

    // The right arrow tips the other way, which a bottle ignores.
    KWPourOutAccelerateSprite* other = KWPourOutAccelerateSprite::spriteWithFileName("bottle.png");
    ASSERT_NE(other, nullptr);
    stage()->addChild(other);
    other->setDelegate(&pours);
    other->setPourOutAngleRange(-30, -110, -30);
    input.handle(key(SDL_KEYDOWN, SDLK_RIGHT));
    play(120);
    EXPECT_FLOAT_EQ(other->getRotation(), -30);
    EXPECT_EQ(pours.pours, 1);
}
