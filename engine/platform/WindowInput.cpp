/*
 * Turns SDL events into calls on the touch and keypad dispatchers, and sends one accelerometer
 * sample per stepTilt() call. handle() passes touches, back and menu on at once, but for the arrow
 * keys and the stick it only stores state that stepTilt() reads later. Quitting and window changes
 * are not acted on here; they go back to the caller as a Result.
 */
#include "engine/platform/WindowInput.h"

#include "engine/director/Director.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/PlatformServices.h"

#include <SDL.h>

#include <cmath>

namespace eng {
namespace {

constexpr int kMouseFinger = 0;
constexpr double kKeyTilt = 0.6;   // g, enough to tip a bottle all the way
constexpr double kTiltEase = 0.12; // share of the way covered each frame

// SDL reports the mouse in window points; the director works in drawable pixels.
Vec2 toDesign(int x, int y) {
    // On a high-density display the two sizes differ: a window 800 points wide with a 1600-pixel
    // drawable gives sx = 2, so x = 100 becomes 200. Without a window, or while it has no size,
    // the scale stays 1 and nothing is divided by zero.
    float sx = 1, sy = 1;
    if (SDL_Window* w = platform::window()) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(dw) / ww;
            sy = static_cast<float>(dh) / wh;
        }
    }
    return Director::instance().convertToGL(Vec2(x * sx, y * sy));
}

// A finger's place, which SDL gives as a share of the window.
Vec2 fingerToDesign(float x, float y) {
    int dw = 0, dh = 0;
    if (SDL_Window* w = platform::window()) SDL_GL_GetDrawableSize(w, &dw, &dh);
    return Director::instance().convertToGL(Vec2(x * dw, y * dh));
}

} // namespace

WindowInput::WindowInput() {
    // Fingers come as fingers, not also as a pretend mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // If the subsystems fail to start, both pointers stay null and stepTilt() uses its other
    // sources. Each loop ends at the first device that opens; a failed open leaves the pointer
    // null, so the next one is tried.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
            if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    }
}

WindowInput::~WindowInput() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (sensor_) SDL_SensorClose(static_cast<SDL_Sensor*>(sensor_));
}

WindowInput::Result WindowInput::handle(const SDL_Event& e) {
    auto& touches = TouchDispatcher::instance();
    switch (e.type) {
    case SDL_QUIT: return Result::Quit;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT) {
            fingerDown_ = true;
            touches.touchDown(kMouseFinger, toDesign(e.button.x, e.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Motion without the left button held is hovering, which a finger cannot do, so it is
        // dropped.
        if (fingerDown_) touches.touchMove(kMouseFinger, toDesign(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
            fingerDown_ = false;
            touches.touchUp(kMouseFinger, toDesign(e.button.x, e.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        // Testing f > 0 keeps a finger that got no id from being sent as 0, which would drive the
        // mouse's touch.
        if (int f = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, true); f > 0)
            touches.touchDown(f, fingerToDesign(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (int f = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, false); f > 0)
            touches.touchMove(f, fingerToDesign(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (int f = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, false); f > 0) {
            touches.touchUp(f, fingerToDesign(e.tfinger.x, e.tfinger.y));
            releaseFinger(f);
        }
        break;
    case SDL_KEYDOWN:
        // A held key repeats; only the first press counts, so holding Escape goes back once.
        if (e.key.repeat) break;
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: KeypadDispatcher::instance().dispatchBack(); break;
        case SDLK_F1:
        case SDLK_MENU: KeypadDispatcher::instance().dispatchMenu(); break;
        case SDLK_LEFT: left_ = true; break;
        case SDLK_RIGHT: right_ = true; break;
        default: break;
        }
        break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_LEFT) left_ = false;
        if (e.key.keysym.sym == SDLK_RIGHT) right_ = false;
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            stickX_ = e.caxis.value / 32767.0;
            // Up to a tenth of full travel counts as a resting stick, which hands the tilt to the
            // arrow keys: 3276 is at rest, 3277 is not.
            haveStick_ = std::fabs(stickX_) > 0.1;
        }
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Result::Hidden;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return Result::Shown;
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Result::Resized;
        default: break;
        }
        break;
    default: break;
    }
    return Result::None;
}

// The dispatcher's id of a finger that is down (claim: of a new one, on the
// lowest free id); 0 when it is unknown or every id is taken.
int WindowInput::fingerFor(long long touchId, long long fingerId, bool claim) {
    for (int i = 0; i < kMaxFingers; ++i) {
        const HeldFinger& f = fingers_[i];
        // A finger already down is refused a second claim, so a repeated down event neither takes
        // another id nor restarts the touch.
        if (f.down && f.touchId == touchId && f.fingerId == fingerId) return claim ? 0 : i + 1;
    }
    if (!claim) return 0;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingers_[i].down) {
            fingers_[i] = {true, touchId, fingerId};
            return i + 1;
        }
    }
    return 0;
}

void WindowInput::releaseFinger(int finger) {
    if (finger > 0 && finger <= kMaxFingers) fingers_[finger - 1].down = false;
}

void WindowInput::setDeviceTilt(double x, double y, double z) {
    haveDeviceTilt_ = true;
    deviceTilt_[0] = x;
    deviceTilt_[1] = y;
    deviceTilt_[2] = z;
}

void WindowInput::stepTilt() {
    // Sources are ranked: a reported device reading, then the SDL sensor, then the stick, then the
    // arrow keys.
    if (haveDeviceTilt_) {
        Accelerometer::instance().deliver(
            {deviceTilt_[0], deviceTilt_[1], deviceTilt_[2], Director::instance().totalTime()});
        return;
    }
    double x;
    if (sensor_) {
        float data[3] = {0, 0, 0};
        SDL_SensorUpdate();
        SDL_SensorGetData(static_cast<SDL_Sensor*>(sensor_), data, 3);
        // SDL gives acceleration in m/s², while the samples are in g.
        x = data[0] / SDL_STANDARD_GRAVITY;
    } else {
        double target = haveStick_ ? stickX_ : (left_ ? -kKeyTilt : 0) + (right_ ? kKeyTilt : 0);
        // With the right arrow held from rest, tiltX_ goes 0, 0.072, 0.135 and on towards 0.6.
        // Releasing it eases back the same way.
        tiltX_ += (target - tiltX_) * kTiltEase;
        x = tiltX_;
    }
    // Completes x to a vector 1 g long with z at 0: x = 0.6 gives y = -0.8. An x beyond 1 would
    // put a negative number under the root, so that is held at 0.
    double y = -std::sqrt(std::fmax(0.0, 1.0 - x * x));
    Accelerometer::instance().deliver({x, y, 0, Director::instance().totalTime()});
}

} // namespace eng
