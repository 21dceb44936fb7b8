#pragma once
// Jams and sauces rubbed onto food, and the jar that stands for each one in
// the grids. A jam is a colour plus the fruit (or sweet) on its jar's label.

#include "families/deco_common.h"

namespace resgen::deco::jam {

enum class Label { Fruit, Chocolate, WhiteChocolate, Caramel, Honey, Mint };

struct Flavour {
    Rgb colour;
    Label label;
    int fruit; // fruit piece number when label is Fruit
};

// Ice-cream sauces 1..20.
Flavour iceCream(int n);
// Smoothie jams 1..8.
Flavour smoothie(int n);
// Ice-pop dips 1..6.
Flavour icePop(int n);

// A jar of the jam with a gingham lid and its label, in the 100-unit box.
void jar(const Pen& p, const Flavour& f);

// Glossy jam drips over whatever path `shape` adds: the coat covers the shape
// down to `coverTo` (a y in the same space) and runs in drips below it.
// `seed` varies the drips.
void coat(const Pen& p, const std::function<void()>& shape, double top, double coverTo, double halfWidth, double cx,
          const Flavour& f, int seed);

} // namespace resgen::deco::jam
