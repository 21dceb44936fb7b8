#pragma once

union SDL_Event;
struct _SDL_GameController;

namespace eng {

// Desktop input as a phone's: the mouse and each finger on a touch screen
// are fingers, Escape or Backspace the back key, F1 the menu key; the arrow
// keys (or a controller's stick, or an accelerometer SDL or the browser
// reports) tip the device.
class WindowInput {
public:
    enum class Result { None, Quit, Hidden, Shown, Resized };

    WindowInput();
    ~WindowInput();
    Result handle(const SDL_Event& e);
    // Once a frame: eases the keyboard tilt and sends one accelerometer sample.
    void stepTilt();
    // A reading of the device's own accelerometer, in g (the browser's motion
    // events): from the first one on, it is the tilt each frame sends.
    void setDeviceTilt(double x, double y, double z);

private:
    int fingerFor(long long touchId, long long fingerId, bool claim);
    void releaseFinger(int finger);

    bool fingerDown_ = false;
    bool left_ = false, right_ = false;
    double tiltX_ = 0;
    double stickX_ = 0;
    bool haveStick_ = false;
    _SDL_GameController* controller_ = nullptr;
    void* sensor_ = nullptr; // SDL_Sensor*
    bool haveDeviceTilt_ = false;
    double deviceTilt_[3] = {0, 0, 0};
    // Touch-screen fingers on the dispatcher's ids 1 and up (0 is the mouse).
    static constexpr int kMaxFingers = 10;
    struct HeldFinger {
        bool down = false;
        long long touchId = 0, fingerId = 0;
    };
    HeldFinger fingers_[kMaxFingers];
};

} // namespace eng
