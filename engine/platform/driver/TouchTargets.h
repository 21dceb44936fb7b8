#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace eng {

class Node;

// Where on the screen a finger would do something, as a child sees it.
struct TouchTarget {
    enum class Kind {
        Button,  // an enabled menu item or control
        Prop,    // a node that takes touches itself (something to drag)
        Surface, // a layer that takes touches anywhere on it
        Picture, // anything else that shows a picture
    };
    Kind kind;
    Rect box; // window points, clipped to the window
};

// Whether the node is itself a registered touch handler.
bool takesTouches(Node* n);

// The visible targets under root, in drawing order (the last on top).
// Hidden subtrees, transparent nodes and nodes outside the window are left
// out, as are menu items of a disabled menu.
std::vector<TouchTarget> findTouchTargets(Node* root, Size window);

} // namespace eng
