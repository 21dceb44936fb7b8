/*
 * Pairs each output file name with the function that synthesises it and a flag. Entries such as
 * pour_water and icemaker, whose generators build seamless loops, carry true; one-shots such as
 * bite and cut carry false.
 */
#include "Sounds.h"

namespace soundgen {

const std::vector<SoundFile>& catalogue() {
    // Built on the first call and kept until exit, so the returned reference stays valid for
    // callers.
    static const std::vector<SoundFile> all = {
        {"game.mp3", gameTune, true},
        {"time_count.mp3", timeCount, true},
        {"oven_start.mp3", ovenStart, false},
        {"oven_end.mp3", ovenEnd, false},
        {"sub_button.wav", subButton, false},
        {"main_button.wav", mainButton, false},
        {"bite.mp3", bite, false},
        {"cut.mp3", cut, false},
        {"roll_flour.mp3", rollFlour, false},
        {"drag_down.mp3", dragDown, false},
        {"pour_water.mp3", pourWater, true},
        {"water_drop.mp3", waterDrop, false},
        // A different file from "water_drop.mp3" on case-sensitive storage: the ice cube's plunk.
        {"Water_Drop.mp3", iceDrop, false},
        {"drink.mp3", drink, true},
        {"drink_empty.mp3", drinkEmpty, true},
        {"icemaker.mp3", iceMaker, true},
        {"pouring.mp3", pouring, true},
        {"coffee_beans.mp3", coffeeBeans, false},
        {"juicing.mp3", juicing, true},
    };
    return all;
}

} // namespace soundgen
