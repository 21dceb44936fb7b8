#pragma once
// Sweets dropped onto drinks and ice cream (the "tgt" items): twelve kinds,
// each in five colourings.

#include "families/deco_common.h"

namespace resgen::deco::candy {

constexpr int kKinds = 12;
constexpr int kColourings = 5;

// kind 0..kKinds-1, colouring 0..kColourings-1.
void draw(const Pen& p, int kind, int colouring);

}  // namespace resgen::deco::candy
