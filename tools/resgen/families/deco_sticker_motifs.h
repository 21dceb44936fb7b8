#pragma once
// Die-cut stickers for the outside of a glass (the "tz" items): 59 different
// little pictures, each on a white sticker border that follows its outline.

#include "families/deco_common.h"

namespace resgen::deco::sticker {

constexpr int kCount = 59;

// Sticker n, 1..kCount, on its border.
void draw(const Pen& p, int n);

} // namespace resgen::deco::sticker
