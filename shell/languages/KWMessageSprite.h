#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace eng {
class Label;
}

// The hint bubble of the making scenes: a bubble picture with a centred,
// localised text that fades in and out.
class KWMessageSprite : public eng::Sprite {
public:
    // Null when the bubble picture cannot be loaded.
    static KWMessageSprite* spriteWithImageAndText(const std::string& image, const std::string& key);
    void setText(const std::string& key);
    void fadeIn();
    void fadeOut();
    eng::Label* getLabel() const { return label_; }

private:
    bool initWithImageAndText(const std::string& image, const std::string& key);
    eng::Label* label_ = nullptr; // our child
};
