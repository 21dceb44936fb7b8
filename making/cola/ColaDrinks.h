#pragma once

// The ten drinks of the cola pouring scene's list: four plain drinks and
// six mixes of two. Drink numbers 1..4 name the bottle, its pouring frames
// and its liquid.
namespace ColaDrinks {

struct Drink {
    int first = 0;  // 0: no such drink
    int second = 0; // 0: a plain drink
    bool isMix() const { return second != 0; }
};

inline constexpr int kCount = 10;

// The drink at list position 1..10; an empty drink elsewhere.
Drink atPosition(int position);

} // namespace ColaDrinks
