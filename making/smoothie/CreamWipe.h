#pragma once

// A layer of cream laid down strip by strip: a sprite shows the right-most
// k points of the picture, k growing by 5 each frame of 0.04 s up to a
// 250-point strip, so the cream grows leftward from the picture's right
// edge. Sizes are whole points of the picture.

#include <vector>

namespace eng {
class Animate;
class Sprite;
} // namespace eng

namespace CreamWipe {

constexpr int kStep = 5;
constexpr int kStripWidth = 250;
constexpr float kFrameSeconds = 0.04f;

// The strip widths frame by frame: from 0 or from 5 up to 250 by 5, each
// clamped to the picture's width (a narrower picture holds its full width
// for the frames that would reach past its left edge).
std::vector<int> stripWidths(bool fromZero, int pictureWidth);

// The sprite, showing its first strip; null when the picture is missing.
// The animation (not yet run) is left in *animation.
eng::Sprite* create(const char* file, bool fromZero, eng::Animate** animation);

} // namespace CreamWipe
