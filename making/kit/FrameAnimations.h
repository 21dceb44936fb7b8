#pragma once

// Frame animations from picture files, as the machine scenes run them on
// their squeezers, streams and blender jars.

#include <string>
#include <vector>

namespace eng {
class ActionInterval;
class Animate;
} // namespace eng

namespace MakingKit {

// The pictures shown one after the other, `delay` seconds each, `loops`
// times, the last one left showing. Missing pictures are left out.
eng::Animate* animateFiles(const std::vector<std::string>& files, float delay, unsigned loops = 1);

// The same, run again and again until the sprite's actions are stopped.
eng::ActionInterval* loopFiles(const std::vector<std::string>& files, float delay);

} // namespace MakingKit
