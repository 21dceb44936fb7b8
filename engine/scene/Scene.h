#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The root of what the director shows: window-sized, anchor ignored.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace eng
