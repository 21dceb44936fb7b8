#pragma once

union SDL_Event;
struct _SDL_GameController;

namespace eng {

// Desktop input as a phone's: the mouse is the finger, Escape or Backspace
// the back key, F1 the menu key; the arrow keys (or a controller's stick,
// or an accelerometer SDL reports) tip the device.
class WindowInput {
public:
    enum class Result { None, Quit, Hidden, Shown, Resized };

    WindowInput();
    ~WindowInput();
    Result handle(const SDL_Event& e);
    // Once a frame: eases the keyboard tilt and sends one accelerometer sample.
    void stepTilt();

private:
    bool fingerDown_ = false;
    bool left_ = false, right_ = false;
    double tiltX_ = 0;
    double stickX_ = 0;
    bool haveStick_ = false;
    _SDL_GameController* controller_ = nullptr;
    void* sensor_ = nullptr; // SDL_Sensor*
};

} // namespace eng
