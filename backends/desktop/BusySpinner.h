#pragma once

namespace desktop {

// The busy indicator: a ring of dots turning in the middle of the visible
// area, drawn in the runner's overlay above the scene.
class BusySpinner {
public:
    void show();
    void hide();
    bool isShown() const { return shown_; }

    static constexpr int kOverlayTag = 0x5B1;

private:
    bool shown_ = false;
};

} // namespace desktop
