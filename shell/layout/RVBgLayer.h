#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Sprite;
class Texture2D;
} // namespace eng

// A layer holding one picture that covers the whole window; what does not
// fit is cropped equally on both sides.
class RVBgLayer : public eng::Layer {
public:
    static RVBgLayer* layerWithFile(const std::string& file);
    static RVBgLayer* layerWithTexture(eng::Texture2D* texture);
    bool initWithFile(const std::string& file);
    bool initWithTexture(eng::Texture2D* texture);

    // Swaps the picture; scale and position stay as they are.
    void setBackground(const std::string& file);
    void setBackground(eng::Texture2D* texture);
    eng::Texture2D* getBackgroundTexture() const;

private:
    eng::Sprite* background_ = nullptr; // our only child
};
