#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace eng {

class Sprite;
class SpriteFrame;
class Texture2D;

// A sequence of frames shown for delayPerUnit seconds each, loops times.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture as one frame; a missing picture adds nothing.
    void addSpriteFrameWithFileName(const std::string& fileName);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float d) { delay_ = d > 0 ? d : 0; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned n) { loops_ = n; }
    bool getRestoreOriginalFrame() const { return restoreOriginal_; }
    void setRestoreOriginalFrame(bool on) { restoreOriginal_ = on; }
    // One loop.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    Animation() = default;
    std::vector<SpriteFrame*> frames_; // retained
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginal_ = false;
};

// Plays an animation on a sprite (other targets are left alone). When it
// stops it puts the sprite's original frame back if the animation says so.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }
    Action* clone() const override;
    Action* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;
    bool initWithAnimation(Animation* animation);

    Animation* animation_ = nullptr;       // retained
    SpriteFrame* originalFrame_ = nullptr; // retained while running
    Sprite* sprite_ = nullptr;             // the target when it is a sprite
    int shownIndex_ = -1;
};

} // namespace eng
