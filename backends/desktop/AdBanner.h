#pragma once

namespace eng {
class Node;
}

namespace desktop {

// Where the advert banner would be: a pale strip across the top or bottom
// of the visible area, drawn in the runner's overlay. With drawing off
// (--no-ad-frame) only the state is kept.
class AdBanner {
public:
    explicit AdBanner(bool draw) : draw_(draw) {}

    void load(); // the banner exists from here on, shown, at the top
    void show(bool shown);
    void moveToTop();
    void moveToBottom();

    bool isLoaded() const { return loaded_; }
    bool isShown() const { return loaded_ && shown_; }
    bool isAtTop() const { return top_; }

    // Banner height in design points (a phone banner is 320 × 50).
    static constexpr float kHeight = 50.0f;
    static constexpr int kOverlayTag = 0x5AD;

private:
    void update();

    bool draw_;
    bool loaded_ = false;
    bool shown_ = true;
    bool top_ = true;
};

} // namespace desktop
