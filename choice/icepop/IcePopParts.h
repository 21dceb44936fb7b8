#pragma once

// What the two ice-pop choice scenes share: the counter and the mould
// base standing on it, and where the mould sits on the base.

#include <string>

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace IcePopParts {

// The counter, from the box's bottom-left corner, on the content layer at z 1.
void addCounter(eng::Node* content);
// The mould base at (0.5 w, 0.28 h) on the content layer at z 2; null when
// its picture is missing.
eng::Sprite* addMouldBase(eng::Node* content);
// Mould m (1 … 4) on the base at z-order `z`; null when the picture is missing.
eng::Sprite* addMould(eng::Sprite* base, int m, int z);
// Mould m's front, drawn over the stick, on the base at z 3.
eng::Sprite* addMouldFront(eng::Sprite* base, int m);

std::string mouldPicture(int m);

} // namespace IcePopParts
