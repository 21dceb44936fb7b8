#pragma once

#include "engine/ui/Control.h"

#include <string>

namespace eng {

class Sprite;

// A horizontal slider: a track (its size is the slider's), a progress bar
// drawn from the track's left end up to the thumb, and the thumb. Touching
// on or near the track moves the thumb under the finger; every change of
// the value sends value-changed. The value stays within [minimum, maximum]
// and the range never collapses: a minimum at or above the maximum pushes
// the maximum up by one (and the other way round).
class ControlSlider : public Control {
public:
    // Missing sprites are replaced by empty ones, so the slider still works.
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    virtual bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    float getValue() const { return value_; }
    void setValue(float value);
    float getMinimumValue() const { return minimum_; }
    void setMinimumValue(float value);
    float getMaximumValue() const { return maximum_; }
    void setMaximumValue(float value);

    Sprite* getBackgroundSprite() const { return track_; }
    Sprite* getProgressSprite() const { return progress_; }
    Sprite* getThumbSprite() const { return thumb_; }

    void setEnabled(bool on) override;
    void needsLayout() override;
    // The track's box widened by half a thumb at each end.
    bool isTouchInside(Touch* touch) const override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    ControlSlider() = default;
    // The touch on the track, x clamped to it.
    Vec2 locationFromTouch(Touch* touch) const;
    float valueForLocation(Vec2 location) const;

private:
    void finishTracking();

    Sprite* track_ = nullptr; // children
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Rect progressRect_; // the progress picture at full length
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
};

} // namespace eng
