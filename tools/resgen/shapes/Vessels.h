#pragma once

// Shared geometry of the drink glasses and smoothie cups. The glass pictures,
// their masks, the liquids that rise inside them and the ice cubes are drawn
// by different families; all of them take their measures from here so that
// they line up in the game. Coordinates are canvas points, y down.

#include "core/Canvas.h"

#include <cairo.h>

namespace resgen::vessels {

// ---- Glasses "zl_bz_bz_1..12.png" ----
// The liquid container takes the liquid picture's size as its own and keeps
// the glass centred on it, so every glass, its mask ("bz_mask_mask_%d.png")
// and every liquid poured into it ("bz_yl_yl%d.png", "yl_yl_%d.png") share
// one canvas size. 190 tall puts the empty level of −95 exactly at the
// canvas bottom; a full glass (0.35 of the height over the empty level)
// reaches 161.5 points above the bottom, a poured juice 171.
inline constexpr double kGlassW = 150;
inline constexpr double kGlassH = 190;
inline constexpr int kGlassCount = 12;

// Glasses come in four groups of three (glass 1–3 → 1, 4–6 → 2, ...). A group
// shares one mask, so the three glasses of a group have the same interior and
// differ on the outside (walls, feet, stems, handles). Group 2 is stemmed: its
// bowl starts high because that group's liquid starts at −30.
int glassGroup(int glass);

// The interior (where liquid shows): a closed path, canvas coordinates.
void glassInterior(cairo_t* cr, int group);
double glassInteriorTop(int group);    // rim level, y of the open top
double glassInteriorBottom(int group); // lowest y of the interior
// Half-width of the interior at height y (0 outside [top, bottom]),
// centred on kGlassW / 2. Ice cubes must stay within it.
double glassInteriorHalfWidth(int group, double y);

// "bz_mask_mask_%d.png": opaque exactly inside glassInterior(group).
Canvas glassMask(int group);

// ---- Smoothie cups "bz_bz_bl_1..16.png" ----
// All sixteen share one mask ("bz_mask_1.png") and so one interior; they are
// clear so the smoothie shows through. The smoothie picture ("bz_bs_sm_%d.png")
// has the cup's canvas size. The scenes place it higher than the cup: about
// 94 points at the end of the pour, 108 in the topping scene (and 3 to the
// right), 84 in the decoration scene. So the smoothie is painted in its own
// canvas 108 points lower than the cup interior (smoothieRegion), reaching
// 14 points over the interior top; the cup canvas leaves room below the cup
// for that, and the smoothie stays hidden below the interior before pouring.
inline constexpr double kCupW = 150;
inline constexpr double kCupH = 240;
inline constexpr int kCupCount = 16;

void cupInterior(cairo_t* cr);
double cupInteriorTop();
double cupInteriorBottom();
double cupInteriorHalfWidth(double y);

// "bz_mask_1.png": opaque exactly inside cupInterior().
Canvas cupMask();

// Where a smoothie picture paints, in its own (cup-sized) canvas.
void smoothieRegion(cairo_t* cr);
inline constexpr double kSmoothieDrop = 108; // region lies this much lower than the interior
inline constexpr double kSmoothieShiftX = -3.2;
inline constexpr double kSmoothieDome = 14; // and reaches this much above its top

} // namespace resgen::vessels
