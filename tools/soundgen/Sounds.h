#pragma once
// Every packaged sound: its file name and the recipe that makes it.

#include "Dsp.h"

#include <string>
#include <vector>

namespace soundgen {

struct SoundFile {
    std::string name; // as the game asks for it; ".mp3" files are encoded after synthesis
    Samples (*make)();
    bool loops; // played looping: start and end must meet without a click
};

const std::vector<SoundFile>& catalogue();

// Music.cpp
Samples gameTune();
double gameTuneSeconds();

// Taps.cpp: buttons, timer and bells
Samples subButton();
Samples mainButton();
Samples timeCount();
Samples ovenStart();
Samples ovenEnd();
Samples dragDown();

// Liquids.cpp
Samples pourWater();
Samples pouring();
Samples waterDrop();
Samples iceDrop();
Samples drink();
Samples drinkEmpty();
Samples juicing();

// Kitchen.cpp: food and machines
Samples bite();
Samples cut();
Samples rollFlour();
Samples coffeeBeans();
Samples iceMaker();

} // namespace soundgen
