/*
 * Holds the colour tables and copies them into the lists that the getters hand out. The
 * constructor fills everything once, and the lists are not changed here afterwards. Only
 * randomColor() keeps state between calls, in a static index.
 */
#include "draw/resources/ResourcesLoader.h"

#include <cstdlib>
#include <sstream>

using eng::Color3B;

namespace ZarvelDraw {

namespace {

// The position in this table is the colour index that the pen settings and icons use, so
// reordering it changes what a given index means.
const Color3B kUsedColors[ResourcesLoader::kColorCount] = {
    {0, 0, 0},     {255, 255, 255}, {127, 127, 127}, {196, 0, 0},   {121, 1, 1},   {255, 99, 161},
    {0, 120, 255}, {0, 18, 255},    {78, 0, 255},    {144, 0, 255}, {255, 0, 210}, {246, 120, 254},
    {0, 198, 255}, {133, 236, 255}, {95, 255, 182},  {0, 255, 42},  {19, 185, 1},  {0, 111, 29},
    {255, 0, 0},   {255, 120, 0},   {255, 180, 0},   {255, 222, 0}, {252, 255, 0}, {228, 255, 0},
};

// From entry 3 on, the second colour of a pair equals the entry of kUsedColors at the same index:
// entry 6 has {0, 120, 255} in both. The first three pairs do not follow this.
const DoubleColor kDoubleColors[ResourcesLoader::kColorCount] = {
    {{0, 0, 0}, {255, 255, 255}},   {{230, 230, 230}, {127, 127, 127}}, {{255, 255, 255}, {0, 0, 0}},
    {{255, 233, 0}, {196, 0, 0}},   {{203, 253, 0}, {121, 1, 1}},       {{255, 250, 199}, {255, 99, 161}},
    {{255, 252, 0}, {0, 120, 255}}, {{0, 251, 255}, {0, 18, 255}},      {{12, 255, 0}, {78, 0, 255}},
    {{216, 255, 0}, {144, 0, 255}}, {{255, 222, 159}, {255, 0, 210}},   {{225, 254, 182}, {246, 120, 254}},
    {{3, 33, 100}, {0, 198, 255}},  {{0, 78, 255}, {133, 236, 255}},    {{42, 2, 254}, {95, 255, 182}},
    {{22, 1, 134}, {0, 255, 42}},   {{255, 246, 0}, {19, 185, 1}},      {{0, 254, 191}, {0, 111, 29}},
    {{246, 254, 0}, {255, 0, 0}},   {{122, 253, 0}, {255, 120, 0}},     {{255, 0, 0}, {255, 180, 0}},
    {{0, 0, 0}, {255, 222, 0}},     {{0, 78, 255}, {252, 255, 0}},      {{162, 0, 255}, {228, 255, 0}},
};

// A wheel of fully saturated hues.
const Color3B kRandomColors[ResourcesLoader::kRandomColorCount] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0}, {0, 255, 0}, {0, 255, 72}, {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255}, {0, 0, 255}, {72, 0, 255}, {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72}, {255, 0, 0}, {255, 72, 0}, {255, 145, 0},
};

} // namespace

// Starting at 0 makes the first call treat entry 0 as already used.
int ResourcesLoader::lastRandomColorIndex_ = 0;

ResourcesLoader::ResourcesLoader()
    : usedColors_(std::begin(kUsedColors), std::end(kUsedColors)),
      doubleColors_(std::begin(kDoubleColors), std::end(kDoubleColors)),
      randomColors_(std::begin(kRandomColors), std::end(kRandomColors)) {
    // The pencil, highlighter and chalk swatches all follow the order of usedColors_, so a
    // swatch's position is also its colour index.
    for (Color3B c : usedColors_) {
        normalPenFiles_.push_back(c);
        lightPenFiles_.push_back(c);
        chalkPenFiles_.push_back(c);
    }
    for (const DoubleColor& pair : doubleColors_) doubleColorPenFiles_.push_back(pair);
    // Names count from 1 but the list from 0, so index 0 is stamp_1.png and index 23 is
    // stamp_24.png.
    for (int n = 1; n <= kStampCount; ++n) {
        std::ostringstream name;
        name << "stamp_" << n << ".png";
        stampFiles_.push_back(name.str());
    }
}

Color3B ResourcesLoader::randomColor() {
    // lrand48 never returns a negative number, so the remainder is a valid index from 0 to 20.
    int i = static_cast<int>(lrand48() % kRandomColorCount);
    // A repeat moves on to the next entry instead of drawing again: with 20 last and 20 drawn, (20
    // + 1) % 21 gives 0. The entry after the last one is therefore twice as likely as the others.
    if (i == lastRandomColorIndex_) i = (i + 1) % kRandomColorCount;
    lastRandomColorIndex_ = i;
    return randomColors_[i];
}

} // namespace ZarvelDraw
