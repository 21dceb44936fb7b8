#pragma once
// Whipped-cream toppings 1..40 for cola and juice glasses.

#include "families/deco_common.h"

namespace resgen::deco::cream {

void draw(const Pen& p, int n);

} // namespace resgen::deco::cream
