#pragma once
// Pieces shared by the sweets: the colours and decoration choice of one
// sweet, and small drawings (stripes, sprinkles, sugar, sticks, cream).

#include "families/deco_common.h"

#include <functional>

namespace resgen::deco::candy {

// The colours of one sweet (main, second, accent) and which of its kind's
// decorations it wears.
struct Flavour {
    Rgb a, b, c;
    int v = 0;
};

using Path = std::function<void()>;

// Fills `path` in the house style, draws `inside` clipped to it, then outlines it.
void filled(const Pen& p, const Path& path, Rgb fill, const std::function<void()>& inside, double highlight = 0.45);
// Stripes across the current clip, `gap` apart, at `angleDeg`.
void stripes(const Pen& p, double gap, double width, double angleDeg, Rgb c, double alpha = 1.0);
// Rainbow sprinkles scattered over an ellipse.
void sprinkles(const Pen& p, double cx, double cy, double rx, double ry, int count, uint32_t seed, double len = 8);
// Round dots (sugar, polka dots, nonpareils) scattered over an ellipse.
void dots(const Pen& p, double cx, double cy, double rx, double ry, int count, double r, Rgb c, uint32_t seed,
          double alpha = 1.0);
// A rounded stick from y0 down to y1.
void stick(const Pen& p, double x, double y0, double y1, double halfWidth = 3.5, Rgb c = pal::cream);
// A piped cream swirl of three tiers, its base centred on (cx, baseY).
void creamSwirl(const Pen& p, double cx, double baseY, double width, double height, Rgb c);
// A small ribbon bow centred on (cx, cy).
void bow(const Pen& p, double cx, double cy, double size, Rgb c);
// A strawberry, its middle at (cx, cy).
void strawberry(const Pen& p, double cx, double cy, double r);
// A blueberry.
void blueberry(const Pen& p, double cx, double cy, double r);
// A soft shine clipped to `path`.
void shineIn(const Pen& p, const Path& path, double cx, double cy, double rx, double ry, double alpha = 0.7);

} // namespace resgen::deco::candy
