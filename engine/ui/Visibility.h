#pragma once

#include "engine/scene/Node.h"

namespace eng::ui {

// Whether the node and every ancestor are visible: a control whose parent
// is hidden must not take touches.
inline bool visibleWithAncestors(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

} // namespace eng::ui
