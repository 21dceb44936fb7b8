#pragma once

#include "engine/scene/Node.h"

namespace ZarvelDraw {

// Three stars above a menu's title.
class StarsBar : public eng::Node {
public:
    static StarsBar* create();
    bool init() override;

protected:
    StarsBar() = default;
};

} // namespace ZarvelDraw
