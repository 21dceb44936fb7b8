#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace eng {

class Node;

// One visible node that shows a picture or text, as the `layout` command
// prints it.
struct LayoutEntry {
    std::string name; // picture, frame or text (whitespace as '_')
    Rect box;         // window points, clipped to the scroll views around it
    bool touchable;   // a finger here presses or drags this node
    bool cut;         // the box crosses the window's edge
};

// Every visible node under root that shows a picture or text, in drawing
// order. A menu item or control button is one entry, named after the
// picture it shows now; what is asked for touches after a modal layer
// (claimsEveryTouch) is not touchable while that layer is up.
std::vector<LayoutEntry> layoutEntries(Node* root, Size window);

// "layout NAME x0 y0 x1 y1 touchable=0|1 cut=0|1".
std::string formatLayoutLine(const LayoutEntry& entry);

} // namespace eng
