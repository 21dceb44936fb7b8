#pragma once
// The pictures printed on the stickers, grouped by theme, and the small face
// parts they share. Each picture is drawn on the 100-unit motif box without
// its border; deco_sticker_motifs.cpp cuts the border round it.

#include "families/deco_common.h"

#include <vector>

namespace resgen::deco::sticker {

using Art = void (*)(const Pen&);

std::vector<Art> classics(); // star, heart, flower, sun, rainbow, ...
std::vector<Art> animals();
std::vector<Art> treats();
std::vector<Art> things();

// Face parts, sizes in units.
void eyes(const Pen& p, double cx, double cy, double gap, double r);
void happyEyes(const Pen& p, double cx, double cy, double gap, double r);
void smile(const Pen& p, double cx, double cy, double r);
void blush(const Pen& p, double cx, double cy, double gap, double r);

} // namespace resgen::deco::sticker
