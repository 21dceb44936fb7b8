#pragma once
// Die-cut stickers for the outside of a glass (the "tz" items): twelve
// pictures, each in five colourings, every one on a white sticker border.

#include "families/deco_common.h"

namespace resgen::deco::sticker {

constexpr int kKinds = 12;
constexpr int kColourings = 5;

void draw(const Pen& p, int kind, int colouring);

}  // namespace resgen::deco::sticker
