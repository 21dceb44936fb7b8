#pragma once

#include <functional>
#include <string>

namespace eng {

// Problems the player never sees but whoever runs the game should: a
// broken or missing resource, a save that failed. One line each on the
// standard error stream (the platform log on a phone).
void reportProblem(const std::string& line);

// Reports the line the first time `key` (a file name, usually) comes up
// and stays quiet afterwards, so that a picture asked for every frame is
// named once.
void reportProblemOnce(const std::string& key, const std::string& line);

// Tests capture the lines instead; an empty function restores stderr.
// Also forgets which keys were reported.
void setProblemSink(std::function<void(const std::string&)> sink);

} // namespace eng
