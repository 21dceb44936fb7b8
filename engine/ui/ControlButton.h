#pragma once

#include "engine/ui/Control.h"

#include <map>
#include <string>

namespace eng {

class Scale9Sprite;
class SpriteFrame;

// A push button: a nine-slice background for each state (a state without
// one shows the normal one), an optional title label with a title and a
// colour per state (when the label is a Label), and a touch cycle that
// reports touch-down, drag enter/exit/inside/outside, touch-up-inside or
// -outside and cancel. While pressed it is highlighted and, unless zoom on
// touch-down is off, grows to 1.1 in 0.05 s.
//
// Size: with a preferred size the background takes it; without one the
// background wraps the title plus margins. The button is as large as the
// larger of its title and background, both centred.
//
// Subclasses change the look by overriding setSelected / setHighlighted or
// needsLayout, and the touch cycle through the touch handlers and
// isPushed / setPushed.
class ControlButton : public Control {
public:
    static ControlButton* create(); // no title, empty background
    static ControlButton* create(Scale9Sprite* background);
    static ControlButton* create(Node* label, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);

    // --- look per state
    std::string getTitleForState(ControlState state) const;
    void setTitleForState(const std::string& title, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    void setTitleColorForState(Color3B color, ControlState state);
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    // The button owns the sprite from now on; null removes that state's one.
    void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    Scale9Sprite* getBackgroundSprite() const { return background_; } // shown now
    Node* getTitleLabel() const { return titleLabel_; }

    // --- size and behaviour
    Size getPreferredSize() const { return preferredSize_; }
    // (0, 0) goes back to wrapping the title.
    void setPreferredSize(Size size);
    bool doesAdjustBackgroundImage() const { return adjustBackground_; }
    void setAdjustBackgroundImage(bool on);
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    void setZoomOnTouchDown(bool on) { zoomOnTouchDown_ = on; }
    Vec2 getLabelAnchorPoint() const { return labelAnchor_; }
    void setLabelAnchorPoint(Vec2 anchor);
    float getHorizontalMargin() const { return marginH_; }
    float getVerticalMargin() const { return marginV_; }
    void setMargins(float horizontal, float vertical);
    bool isPushed() const { return pushed_; }

    void setEnabled(bool on) override;
    void setSelected(bool on) override;
    void setHighlighted(bool on) override;
    void needsLayout() override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    static constexpr int kZoomActionTag = 0x0CCB0001;

protected:
    ControlButton() = default;
    void setPushed(bool on) { pushed_ = on; }

private:
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color3B> titleColors_;
    std::map<ControlState, Scale9Sprite*> backgrounds_; // children
    Node* titleLabel_ = nullptr;                        // child
    Scale9Sprite* background_ = nullptr;                // one of backgrounds_
    Size preferredSize_;
    Vec2 labelAnchor_{0.5f, 0.5f};
    float marginH_ = 8, marginV_ = 2;
    bool adjustBackground_ = true;
    bool zoomOnTouchDown_ = true;
    bool pushed_ = false;
    bool ready_ = false;
};

} // namespace eng
