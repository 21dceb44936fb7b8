#pragma once
// Fruit pieces 1..20: strawberry, orange, lemon, kiwi, watermelon, pineapple,
// banana, cherries, blueberries, raspberry, grapes, lime, apple, peach, mango,
// star fruit, dragon fruit, grapefruit, mint, blackberry.

#include "families/deco_common.h"

namespace resgen::deco::fruit {

constexpr int kPieces = 20;

void draw(const Pen& p, int n);

} // namespace resgen::deco::fruit
