#pragma once

// Where each drink's liquid starts in its glass and how far it rises, as
// the scenes that fill or rebuild the glass set up its
// BeverageContainerSprite; a prepared glass (fixtures/PreparedDrinks) is
// built from the same figures. Levels are in the glass's own points;
// fractions are of its content height.
namespace DrinkLevels {

// The twelve glasses come in four groups of three; a group shares its
// stencil ("bz_mask_mask_%d.png") and, for cola, its empty level.
constexpr int kGlassesPerGroup = 3;
constexpr int glassGroup(int glassIndex) { return (glassIndex - 1) / kGlassesPerGroup + 1; }

// Cola, poured: the empty level (`beverageStartY`) is higher in the glasses
// of group 2, and the fill rises by a fraction of the glass.
constexpr float colaStartY(int glassGroup) { return glassGroup == 2 ? -30.0f : -95.0f; }
constexpr float kColaFillFraction = 0.35f;

// Fruit juice, squeezed into the glass.
constexpr float kJuiceStartY = -56;
constexpr float kJuiceFillFraction = 0.4f;

// A smoothie standing in its cup: the level is a fraction of the cup.
constexpr float kSmoothieLevelFraction = 0.85f;
constexpr float kSmoothieFillFraction = 0.4f;

} // namespace DrinkLevels
