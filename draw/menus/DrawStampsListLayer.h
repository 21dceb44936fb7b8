#pragma once

#include "draw/menus/DrawListLayerBase.h"

namespace ZarvelDraw {

// The stamps menu's grid: the 24 stamps in six rows of four.
class DrawStampsListLayer : public DrawListLayerBase {
public:
    static DrawStampsListLayer* create(float width, float height);
    void loadButtons();

protected:
    DrawStampsListLayer() = default;
    bool initWithWidthAndHeight(float width, float height);
};

} // namespace ZarvelDraw
