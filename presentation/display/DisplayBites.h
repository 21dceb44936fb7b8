#pragma once

#include "engine/base/Geometry.h"

#include <initializer_list>

namespace eng {
class Node;
class RenderTexture;
} // namespace eng

// A bite out of what a display scene lets the player eat: "bite.mp3", a
// "mouth.png"-shaped hole erased from each picture (the pictures share one
// space, `inPictures`), and crumbs ("eat.plist") where the finger was,
// `crumbsAt` in the space of `crumbsParent`. Missing pictures or targets
// leave out their part.
namespace DisplayBites {

void bite(std::initializer_list<eng::RenderTexture*> pictures, eng::Vec2 inPictures, eng::Node* crumbsParent,
          eng::Vec2 crumbsAt, int crumbsZ);

} // namespace DisplayBites
