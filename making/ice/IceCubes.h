#pragma once

#include "engine/base/Geometry.h"

#include <functional>

class BeverageContainerSprite;

// The four ice cubes a scoop drops into a glass: they become the glass's
// children (tags 10001..10004) around where the scoop was, then turn, shrink
// a little and bob up. They go in as a set of four or not at all, since
// drinking later sinks all four; the call-back runs when the first cube has
// finished bobbing (or at once when no cube could be made).
namespace IceCubes {

constexpr float kHopSeconds = 0.5f;
constexpr float kBobSeconds = 0.25f;

// `where` is in the glass's own space.
void drop(BeverageContainerSprite* glass, eng::Vec2 where, int zOrder, std::function<void()> firstDone);

} // namespace IceCubes
