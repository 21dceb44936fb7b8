#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
}

// Small pictures in a row that hop one after the other, over and over: the
// sign that something is on its way. Each is `size` points across, their
// centres `spacing` apart, the row centred on the node's origin. Pictures
// that do not load are left out; null when none does.
eng::Node* makeComingDots(const std::vector<std::string>& pictures, float size, float spacing);
