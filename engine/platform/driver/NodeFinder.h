#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace eng {

class Node;

// Whether a node that shows `shown` answers to the script name `wanted`:
// the same name, or the last part of its path.
bool imageNameMatches(const std::string& shown, const std::string& wanted);

// A node is visible when it and every ancestor are visible, its displayed
// opacity is above 0 and it lies at least partly inside the window.
bool isNodeVisibleOnScreen(const Node* node, Size window);

// The top-most (last drawn) visible node under root that shows the image.
Node* findTopmostVisibleImage(Node* root, const std::string& image, Size window);

// The world-space centre of a node's box.
Vec2 worldCentre(const Node* node);

} // namespace eng
