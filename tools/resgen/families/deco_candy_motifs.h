#pragma once
// Sweets dropped onto drinks and ice cream (the "tgt" items): sixty different
// treats, numbered 1..60 as in the item grid.

#include "families/deco_common.h"

namespace resgen::deco::candy {

constexpr int kCount = 60;

// n = 1..kCount.
void draw(const Pen& p, int n);

} // namespace resgen::deco::candy
