#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Whether the node and every ancestor are visible: what a hidden parent
// holds is not shown, so it must not take touches or count as on screen.
// No node at all hides nothing.
inline bool visibleWithAncestors(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

} // namespace eng
